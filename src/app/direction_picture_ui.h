// The pictures of the translation directions on the floating bar: the source language's
// flag at the left, a pointing hand, the target language's flag at the right. Drawn by
// this program; a language that no country's flag stands for gets a badge with its code.
#ifndef CORVANE_APP_DIRECTION_PICTURE_UI_H_
#define CORVANE_APP_DIRECTION_PICTURE_UI_H_

#include <QPixmap>
#include <QRectF>
#include <QString>

#include "languages/language_catalogue.h"

class QPainter;

namespace corvane {

// Logical pixels of one direction picture.
inline constexpr int kDirectionPictureWidth = 63;
inline constexpr int kDirectionPictureHeight = 20;

// The picture of `source` into `target`; English shows the flag of the United States.
QPixmap DirectionPicture(LanguageId source, LanguageId target, qreal device_pixel_ratio = 1.0);

// Draws the flag (or the badge) of `language` into `area`.
void PaintFlag(QPainter& painter, const QRectF& area, LanguageId language);

// False for the languages shown by a badge: Latin, Swahili, Arabic, PowerTools, user.
bool HasCountryFlag(LanguageId language);

// The letters on a language's badge ("LA").
QString BadgeCode(LanguageId language);

}  // namespace corvane

#endif  // CORVANE_APP_DIRECTION_PICTURE_UI_H_
