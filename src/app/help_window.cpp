#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "app/screen_twips_ui.h"

// The help document is a resource of the static library, so it is registered here.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace corvane {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResource();
  setObjectName("Help");
  setWindowTitle("Corvane Translator Help");
  text_ = new QTextBrowser(this);
  text_->setObjectName("HelpText");
  text_->setAccessibleName("Help");
  text_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(640, 520);
}

void HelpWindow::ShowContext(int context) {
  QUrl url(kHelpDocument);
  const std::string_view anchor = HelpAnchor(context);
  url.setFragment(QString::fromLatin1(anchor.data(), static_cast<qsizetype>(anchor.size())));
  // Loading the same document again only moves to the fragment.
  text_->setSource(url);
  if (!anchor.empty()) text_->scrollToAnchor(url.fragment());
  if (!isVisible()) CenterForm(*this);
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentAnchor() const { return text_->source().fragment(); }

}  // namespace corvane
