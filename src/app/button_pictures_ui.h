// The 32 x 32 pictures beside the main window's two translate buttons, drawn here.
#ifndef CORVANE_APP_BUTTON_PICTURES_UI_H_
#define CORVANE_APP_BUTTON_PICTURES_UI_H_

#include <QPixmap>

namespace corvane {

// An open dictionary with an arrow: the word-and-phrase translation.
QPixmap WordTranslationPicture();

// A cog wheel with an arrow: the machine translation.
QPixmap MachineTranslationPicture();

}  // namespace corvane

#endif  // CORVANE_APP_BUTTON_PICTURES_UI_H_
