// A paste through the X server's own clipboard and selection, as another
// program (a spreadsheet, a terminal) leaves them: xclip owns them, and the
// keys and the middle button come from the server (xdotool), under a window
// manager (tests/qt/under_window_manager.sh). The line breaks at the end of
// the text are dropped, the one inside is a space. Elsewhere skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <string>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"
#include "x_server_tools.h"

namespace qex {
namespace {

using qt_test::Program;

// Runs an X tool, feeding it `input`; true when it ended well.
bool RunTool(const QString& tool, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    // xclip stays behind to serve the selection it owns: it must not hold
    // the pipes that this waits on.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(tool, args);
    if (!p.waitForStarted(15000)) return false;
    p.write(input);
    p.closeWriteChannel();
    return p.waitForFinished(15000) && p.exitCode() == 0;
}

using qt_test::Until;

bool OnAServerWithAWindowManager() {
    return qt_test::WindowManagerRunning({"xdotool", "xclip"});
}

TEST(UnderWindowManager, APasteFromAnotherProgramDropsTheLineBreaksAtItsEnd) {
    if (!OnAServerWithAWindowManager()) GTEST_SKIP() << "needs X, a window manager and xclip";
    const struct {
        const char* what;
        const char* selection;
        QStringList action;
    } ways[] = {
        {"Ctrl+V", "clipboard", {"key", "--clearmodifiers", "ctrl+v"}},
        {"Shift+Insert", "clipboard", {"key", "--clearmodifiers", "shift+Insert"}},
        {"the middle button", "primary", {"click", "2"}},
    };
    Program program(EditionId::QEX);
    program.main.Show();
    FormView& main = ViewOf(program.main);
    auto& name = *static_cast<ui::Edit*>(program.main.Find("txt_results_name"));
    auto* box = qobject_cast<QLineEdit*>(WidgetFor(program.main, "txt_results_name"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Until([&] { return QApplication::activeWindow() == &main; }));
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        name.SetText("");
        box->setFocus(Qt::OtherFocusReason);
        // Copied from a spreadsheet: two cells of a column, each line ended
        // by CR LF.
        ASSERT_TRUE(RunTool("xclip", {"-selection", w.selection}, "S1\r\nS2\r\n"));
        QStringList action = w.action;
        if (action.first() == "click") {
            // The middle button pastes where it points: into the box.
            const QPoint at = box->mapToGlobal(QPoint(4, box->height() / 2));
            action = QStringList{"mousemove", QString::number(at.x()), QString::number(at.y()),
                                 "sleep", "0.2"} +
                     action;
        }
        ASSERT_TRUE(RunTool("xdotool", action));
        EXPECT_TRUE(Until([&] { return !box->text().isEmpty(); }));
        EXPECT_EQ(FromQ(box->text()), "S1 S2");
        EXPECT_EQ(name.Text(), "S1 S2");
    }
}

}  // namespace
}  // namespace qex
