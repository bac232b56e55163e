// The bar grab, the clipboard wait and paste-back against the in-memory desktop; the key
// notation that the X11 desktop turns into key events.
#include <QtTest>

#include "popup/bar_grab.h"
#include "popup/fake_desktop.h"
#include "popup/paste_back.h"
#include "popup/x11_desktop.h"

namespace corvane {

// Qt Test runs each private slot as a test of its own, and each desktop test builds its own
// FakeDesktop, so no windows, clipboard or clock carry over between them.
class DesktopOperationsTest : public QObject {
  Q_OBJECT

 private slots:
  void ClipboardWaitEndsWithTheTextOrAfterTheDelay() {
    FakeDesktop desktop;
    // The copy reaches the clipboard 300 ms after the wait began.
    desktop.on_events = [&] {
      // The hook may run many times during a wait; asking for an empty clipboard makes it deliver
      // the text once.
      if (desktop.ElapsedMs() >= 300 && desktop.ClipboardText().empty()) {
        desktop.SetClipboardText("hello\r\n");
      }
    };
    QCOMPARE(WaitForClipboardText(desktop, 2), std::string("hello\r"));  // one LF goes
    // The wait ends soon after the text arrives at 300 ms and does not use up its 2 seconds.
    QVERIFY(desktop.ElapsedMs() < 400);

    FakeDesktop silent;
    QCOMPARE(WaitForClipboardText(silent, 2), std::string());
    // The limit is given in seconds and the clock counts milliseconds: 2 becomes 2000, with less
    // than 100 ms allowed for the last step.
    QVERIFY(silent.ElapsedMs() >= 2000 && silent.ElapsedMs() < 2100);

    FakeDesktop never;
    never.SetClipboardText("old");
    QCOMPARE(WaitForClipboardText(never, 0), std::string());  // 0 s: never read
    QCOMPARE(never.ElapsedMs(), int64_t{0});
  }

  void BarGrabCopiesTheLastWindowsSelectionIntoTheMainWindow() {
    FakeDesktop desktop;
    const WindowId editor = desktop.AddWindow("notes.txt - Mousepad", "Good morning");
    // Old text that must not be taken for the copy: the fill below has to be "Good morning".
    desktop.SetClipboardText("stale");
    std::vector<std::string> calls;
    BarGrabSteps steps;
    steps.record_source = [&](const SourceWindow& window) {
      calls.push_back("record " + std::to_string(window.id == editor) + " " + window.title);
    };
    steps.resume_tracking = [&] { calls.push_back("resume"); };
    steps.show_empty_main_window = [&] { calls.push_back("show empty"); };
    steps.fill_source = [&](const std::string& text) { calls.push_back("fill " + text); };
    BarGrab(desktop, editor, "^{INSERT}", 2, steps);
    // The source is recorded and tracking resumed before the main window appears, and the text
    // comes last, into a window already shown empty.
    QCOMPARE(calls, (std::vector<std::string>{"record 1 notes.txt - Mousepad", "resume",
                                              "show empty", "fill Good morning"}));
    QCOMPARE(desktop.sent().size(), size_t{1});
    QCOMPARE(desktop.sent()[0].window, editor);
    QCOMPARE(desktop.sent()[0].keys, std::string("^{INSERT}"));
  }

  void BarGrabOfAGoneWindowSendsNoKeysAndFillsWhatArrives() {
    FakeDesktop desktop;
    const WindowId gone = desktop.AddWindow("Gone");
    desktop.CloseWindow(gone);
    // A start value that no grab yields, so a fill with empty text can be told from no fill at
    // all.
    std::string filled = "unset";
    bool resumed = false;
    // Two steps stay unset. Calling an empty std::function throws, so BarGrab has to check each
    // step before it runs it.
    BarGrabSteps steps;
    steps.resume_tracking = [&] { resumed = true; };
    steps.fill_source = [&](const std::string& text) { filled = text; };
    BarGrab(desktop, gone, "^{c}", 1, steps);
    QVERIFY(desktop.sent().empty());
    QCOMPARE(filled, std::string());
    QVERIFY(resumed);
  }

  void PasteBackGoesToTheRecordedWindow() {
    FakeDesktop desktop;
    const WindowId editor = desktop.AddWindow("notes.txt - Mousepad");
    // Another window of the same title, which the id keeps the text away from.
    desktop.AddWindow("notes.txt - Mousepad");
    const SourceWindow source{editor, "notes.txt - Mousepad"};
    // The text goes to both the clipboard and the primary selection, so the paste works whichever
    // of them the target's keys read.
    QCOMPARE(PasteBackToSourceWindow(desktop, source, "+{INSERT}", "Guten Morgen"),
             PasteOutcome::kPasted);
    QCOMPARE(desktop.ClipboardText(), std::string("Guten Morgen"));
    QCOMPARE(desktop.primary(), std::string("Guten Morgen"));  // Shift+Insert pastes this
    QCOMPARE(desktop.Find(editor)->pasted, std::vector<std::string>{"Guten Morgen"});

    QCOMPARE(PasteBackToSourceWindow(desktop, source, "^{v}", "Hallo"), PasteOutcome::kPasted);
    QCOMPARE(desktop.Find(editor)->pasted.back(), std::string("Hallo"));
  }

  void PasteBackFallsBackToTheTitleThenOnlyCopies() {
    FakeDesktop desktop;
    const WindowId old_window = desktop.AddWindow("Report");
    desktop.CloseWindow(old_window);
    const WindowId reopened = desktop.AddWindow("Report");
    // The recorded id belongs to the closed window, so only the title can lead to the reopened
    // one.
    const SourceWindow source{old_window, "Report"};
    QCOMPARE(PasteBackToSourceWindow(desktop, source, "^{v}", "Bericht"), PasteOutcome::kPasted);
    QCOMPARE(desktop.Find(reopened)->pasted, std::vector<std::string>{"Bericht"});

    desktop.CloseWindow(reopened);
    // The first paste has already sent keys, so the checks compare with this count and not with
    // zero.
    const size_t sent = desktop.sent().size();
    QCOMPARE(PasteBackToSourceWindow(desktop, source, "^{v}", "Bericht"),
             PasteOutcome::kWindowGone);
    QCOMPARE(desktop.sent().size(), sent);  // no keys into whatever is in front
    QCOMPARE(desktop.ClipboardText(), std::string("Bericht"));

    // An empty SourceWindow means nothing was recorded. That outcome is kept apart from a window
    // that was recorded and has gone, though both leave the text on the clipboard.
    QCOMPARE(PasteBackToSourceWindow(desktop, SourceWindow{}, "^{v}", "nur kopiert"),
             PasteOutcome::kCopiedOnly);
    QCOMPARE(desktop.ClipboardText(), std::string("nur kopiert"));
    QCOMPARE(desktop.sent().size(), sent);
  }

  void KeyNotationBecomesKeySequences() {
    // "^" stands for Ctrl and "+" for Shift, in the order written, and a single letter may go
    // without braces. An unknown name, an unclosed brace or an empty string gives an empty
    // sequence, not a partial one such as "ctrl".
    const std::pair<const char*, const char*> cases[] = {
        {"^{c}", "ctrl+c"},
        {"^{INSERT}", "ctrl+Insert"},
        {"+{INSERT}", "shift+Insert"},
        {"^{v}", "ctrl+v"},
        {"^c", "ctrl+c"},
        {"{ENTER}", "Return"},
        {"^+{Home}", "ctrl+shift+Home"},
        {"^{NOSUCHKEY}", ""},
        {"^{", ""},
        {"", ""},
        {"^{;}", ""},
    };
    for (const auto& [keys, sequence] : cases) {
      QCOMPARE(XdoKeySequence(keys), std::string(sequence));
    }
  }
};

}  // namespace corvane

// Q_OBJECT stands in a .cpp file here, so the generated .moc has to be included at its end for the
// class to link.
QTEST_MAIN(corvane::DesktopOperationsTest)
#include "desktop_operations_test.moc"
