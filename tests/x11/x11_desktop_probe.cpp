// The X11 desktop against a real X server and a real text editor (mousepad): the window
// in front and its title, activation, a literal title search, keystrokes, and the
// clipboard and primary selection served to another program while it pastes.
// Run by run_in_x11_session.sh, with or without a window manager.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "popup/bar_grab.h"
#include "popup/paste_back.h"
#include "popup/x11_desktop.h"

namespace corvane {

class X11DesktopProbe : public QObject {
  Q_OBJECT

 private:
  // Starts mousepad on a file holding `text`; gives its window, 0 when it did not show.
  WindowId OpenEditor(const QString& name, const QString& text, const QString& token) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(text.toUtf8());
    file.close();
    auto* editor = new QProcess(this);
    editor->setProgram("mousepad");
    editor->setArguments({"--disable-server", path});
    editor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor->start();
    editors_.push_back(editor);
    for (int waited = 0; waited < 15000; waited += 100) {
      if (WindowId w = FindTitleContaining(token)) {
        desktop_->ProcessEvents(1000);  // mousepad reads the file and takes the keys
        return w;
      }
      desktop_->ProcessEvents(100);
    }
    return 0;
  }

  // mousepad's title is "FOLDER/NAME - Mousepad"; xdotool finds it by a plain `token`
  // of the name (it searches by pattern).
  WindowId FindTitleContaining(const QString& token) {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", token});
    search.waitForFinished(5000);
    const QList<QByteArray> ids = search.readAllStandardOutput().split('\n');
    for (const QByteArray& id : ids) {
      if (!id.trimmed().isEmpty()) return id.trimmed().toULongLong();
    }
    return 0;
  }

  QString FileText(const QString& name) {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Keys for the window in front, letting events run so that this program can answer
  // the other program's request for the clipboard.
  void Keys(const char* keys) {
    QVERIFY(desktop_->SendKeys(keys));
    desktop_->ProcessEvents(400);
  }

  void SaveEditor(WindowId editor) {
    QVERIFY(desktop_->ActivateWindow(editor));
    Keys("^{s}");
    desktop_->ProcessEvents(500);
  }

  QTemporaryDir folder_;
  std::unique_ptr<X11Desktop> desktop_;
  std::vector<QProcess*> editors_;

 private slots:
  void initTestCase() {
    desktop_ = std::make_unique<X11Desktop>();
    QVERIFY(desktop_->connected());
    QVERIFY(folder_.isValid());
  }

  void cleanupTestCase() {
    for (QProcess* editor : editors_) {
      editor->kill();
      editor->waitForFinished(3000);
    }
  }

  void ActivatesWindowsAndReadsTheirTitles() {
    const bool managed = qgetenv("CORVANE_TEST_NO_WM") != "1";
    QCOMPARE(desktop_->HasWindowManager(), managed);
    const WindowId first = OpenEditor("first [a-z]*.txt", "one\n", "first");
    const WindowId second = OpenEditor("second.txt", "two\n", "second");
    QVERIFY(first != 0 && second != 0);
    const std::string first_title = desktop_->WindowTitle(first);
    QVERIFY2(first_title.find("first [a-z]*.txt") != std::string::npos, first_title.c_str());

    QVERIFY(desktop_->ActivateWindow(first));
    QCOMPARE(desktop_->ForegroundWindow(), first);
    QVERIFY(desktop_->ActivateWindow(second));
    QCOMPARE(desktop_->ForegroundWindow(), second);

    // The title is matched as it stands: its brackets and star are no pattern.
    QCOMPARE(desktop_->FindWindowByTitle(first_title), first);
    QCOMPARE(desktop_->FindWindowByTitle("first"), WindowId{0});
    QCOMPARE(desktop_->FindWindowByTitle("first [a-z]"), WindowId{0});
    QVERIFY(!desktop_->ActivateWindow(0x7ffffff));  // no such window
  }

  void CopiesASelectionThroughTheClipboard() {
    const WindowId editor = OpenEditor("copy.txt", "Guten Morgen", "copy");
    QVERIFY(editor != 0);
    QVERIFY(desktop_->ActivateWindow(editor));
    desktop_->ClearClipboard();
    Keys("^{a}");
    Keys("^{INSERT}");
    QCOMPARE(WaitForClipboardText(*desktop_, 2), std::string("Guten Morgen"));
  }

  void PastesBackWithShiftInsertAndCtrlV() {
    const WindowId editor = OpenEditor("paste.txt", "", "paste");
    QVERIFY(editor != 0);
    // Shift+Insert pastes the primary selection in mousepad, Ctrl+V the clipboard.
    const SourceWindow source{editor, desktop_->WindowTitle(editor)};
    QCOMPARE(PasteBackToSourceWindow(*desktop_, source, "+{INSERT}", "Привет, water "),
             PasteOutcome::kPasted);
    desktop_->ProcessEvents(500);
    QCOMPARE(PasteBackToSourceWindow(*desktop_, source, "^{v}", "und café"), PasteOutcome::kPasted);
    desktop_->ProcessEvents(500);
    SaveEditor(editor);
    QTRY_COMPARE_WITH_TIMEOUT(FileText("paste.txt").trimmed(),
                              QString::fromUtf8("Привет, water und café"), 5000);
  }

  void PasteIntoAClosedWindowOnlyCopies() {
    const WindowId editor = OpenEditor("closed.txt", "", "closed");
    QVERIFY(editor != 0);
    const SourceWindow source{editor, desktop_->WindowTitle(editor)};
    editors_.back()->kill();
    editors_.back()->waitForFinished(3000);
    desktop_->ProcessEvents(300);
    QCOMPARE(PasteBackToSourceWindow(*desktop_, source, "^{v}", "kept"), PasteOutcome::kWindowGone);
    QCOMPARE(desktop_->ClipboardText(), std::string("kept"));
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::X11DesktopProbe)
#include "x11_desktop_probe.moc"
