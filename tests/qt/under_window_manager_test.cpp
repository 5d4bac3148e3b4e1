// What only a window manager shows, checked on a real X server with one
// running (tests/qt/under_window_manager.sh starts Xvfb and openbox for these
// tests): the chart left open after the full results close can go behind the
// main window, goes down and comes back with it, and keeps its place on the
// screen as it becomes a window of its own. Elsewhere they are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "qt_test_support.h"
#include "x_server_tools.h"

namespace qex {
namespace {

using qt_test::Program;
using qt_test::Soon;

using qt_test::ToolOutput;
using qt_test::Until;

// The client windows from bottom to top, as the window manager stacks them.
QStringList Stacking() {
    const QString out = ToolOutput("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    const qsizetype hash = out.indexOf('#');
    QStringList ids;
    if (hash < 0) return ids;
    for (const QString& id : out.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    }
    return ids;
}

bool Above(const QWidget& upper, const QWidget& lower) {
    const QStringList s = Stacking();
    const qsizetype u = s.indexOf(QString::number(upper.winId()));
    const qsizetype l = s.indexOf(QString::number(lower.winId()));
    return u >= 0 && l >= 0 && u > l;
}

// What the X server and the window manager have of a window.
std::string Described(const QWidget& w) {
    const QString id = QString::number(w.winId());
    const QString info = ToolOutput("xwininfo", {"-id", id});
    const qsizetype at = info.indexOf("Map State:");
    const QString map = at < 0 ? QString() : info.mid(at, info.indexOf('\n', at) - at);
    const QString props =
        ToolOutput("xprop", {"-id", id, "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "WM_STATE"})
            .simplified();
    return w.windowTitle().toStdString() + " " + id.toStdString() + ": " + map.toStdString() +
           ", " + props.toStdString() + (w.isVisible() ? ", visible to Qt" : ", hidden to Qt");
}

// What the window manager knows of the windows, for a failure's message.
std::string Known(const QWidget& a, const QWidget& b) {
    return "stacking " + Stacking().join(' ').toStdString() + "; " + Described(a) + "; " +
           Described(b) + "; " +
           ToolOutput("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).simplified().toStdString();
}

// The window manager has given `w` the focus.
bool ActiveOnServer(const QWidget& w) {
    const QString out = ToolOutput("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    const qsizetype hash = out.indexOf('#');
    return hash >= 0 && out.mid(hash + 1).trimmed().toULongLong(nullptr, 16) == w.winId();
}

bool Iconic(const QWidget& w) {
    return ToolOutput("xprop", {"-id", QString::number(w.winId()), "WM_STATE"}).contains("Iconic");
}

void ClickButton(ui::Form& f, const std::string& name) {
    auto* b = qobject_cast<QPushButton*>(WidgetFor(f, name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

TEST(UnderWindowManager, TheMainWindowComesInFrontOfTheChartAndTakesItAlongWhenMinimised) {
    if (!qt_test::WindowManagerRunning({"xdotool"}))
        GTEST_SKIP() << "needs an X server with a window manager";
    Program program(EditionId::QEX);
    program.main.Show();
    FormView& main = ViewOf(program.main);
    // The window manager has taken the main window in before anything else.
    ASSERT_TRUE(Until([&] { return Stacking().contains(QString::number(main.winId())); }))
        << Stacking().join(' ').toStdString();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    FormView& chart = ViewOf(graph);
    QObject scope;
    bool chart_above_results = false;
    std::string known;
    bool above_after_click = false;
    std::string known_after_click;
    Soon(scope, [&] {
        // At once, while the window manager may still be bringing the results
        // up: the results come in front only after the chart is up.
        ClickButton(results, "btn_hist");
        FormView& r = ViewOf(results);
        // Up above the results, with the window manager and Qt agreeing on
        // the active window (the chart, or the results when their activation
        // came last), for a few polls in a row: both windows have had their
        // activations, and the click below is the last.
        int steady = 0;
        chart_above_results = Until([&] {
            const bool up = chart.windowHandle()->isExposed() && r.windowHandle()->isExposed() &&
                            Above(chart, r) &&
                            ((ActiveOnServer(chart) && QApplication::activeWindow() == &chart) ||
                             (ActiveOnServer(r) && QApplication::activeWindow() == &r));
            steady = up ? steady + 1 : 0;
            return steady == 5;
        });
        known = Known(chart, r);
        // A click on the results, where the chart leaves them free, brings
        // them in front, still below the chart.
        const QRect area = r.frameGeometry();
        QPoint spot(area.left() + 4, area.bottom() - 4);
        if (chart.frameGeometry().contains(spot)) spot = QPoint(area.right() - 4, spot.y());
        ToolOutput("xdotool", {"mousemove", QString::number(spot.x()), QString::number(spot.y()),
                               "click", "1"});
        above_after_click = Until([&] { return ActiveOnServer(r) && Above(chart, r); });
        known_after_click = Known(chart, r);
        ClickButton(results, "BitBtn1");  // Close
    });
    QTimer::singleShot(60000, &scope, [&] { results.Close(); });
    ClickButton(program.main, "btn_view_examinee");
    EXPECT_TRUE(chart_above_results) << known;
    EXPECT_TRUE(above_after_click) << known_after_click;
    ASSERT_TRUE(graph.Shown());
    // Left open, the chart is in sight above the main window.
    EXPECT_TRUE(Until([&] { return Above(chart, main); })) << Known(chart, main);

    // A click on a part of the main window that the chart leaves free.
    const QRect m = main.frameGeometry();
    const QRect c = chart.frameGeometry();
    const QPoint spot(m.left() + 10, m.bottom() - 10);
    ASSERT_FALSE(c.contains(spot));
    ToolOutput("xdotool",
               {"mousemove", QString::number(spot.x()), QString::number(spot.y()), "click", "1"});
    EXPECT_TRUE(Until([&] { return Above(main, chart); })) << Known(main, chart);
    EXPECT_TRUE(Until([&] { return QApplication::activeWindow() == &main; }));

    // Minimised from its title bar, the main window takes the chart along,
    // and brings it back.
    ToolOutput("xdotool", {"windowminimize", QString::number(main.winId())});
    EXPECT_TRUE(Until([&] { return Iconic(main); }));
    EXPECT_TRUE(Until([&] { return Iconic(chart); })) << main.isMinimized() << chart.isMinimized();
    ToolOutput("xdotool", {"windowactivate", QString::number(main.winId())});
    EXPECT_TRUE(Until([&] { return !Iconic(main) && !Iconic(chart) && chart.isVisible(); }));
    EXPECT_TRUE(Until([&] { return Above(main, chart); })) << Known(main, chart);
    graph.Close();
    program.main.Close();
}

// Where the inside of a window is on the screen, as the X server has it.
QPoint InsideOnScreen(const QWidget& w) {
    const QString info = ToolOutput("xwininfo", {"-id", QString::number(w.winId())});
    auto value = [&info](const QString& label) {
        const qsizetype at = info.indexOf(label);
        if (at < 0) return -1;
        const qsizetype from = at + label.size();
        return info.mid(from, info.indexOf('\n', from) - from).trimmed().toInt();
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:")};
}

bool Viewable(const QWidget& w) {
    return ToolOutput("xwininfo", {"-id", QString::number(w.winId())}).contains("IsViewable");
}

// The window manager has put its frame around the window.
bool Framed(const QWidget& w) {
    return ToolOutput("xprop", {"-id", QString::number(w.winId()), "_NET_FRAME_EXTENTS"})
        .contains('=');
}

// Lets the window manager and Qt answer for a while.
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Holds the program up for a moment each time a window is hidden, as a busy
// machine does: time for the window manager to take its frame off before Qt
// shows the window again.
class SlowAfterHiding : public QObject {
public:
    explicit SlowAfterHiding(QWidget& w) { w.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }
};

// The window the X server names as the owner of `w` (WM_TRANSIENT_FOR), 0 for
// none.
unsigned long long OwnerOnServer(const QWidget& w) {
    const QString out =
        ToolOutput("xprop", {"-id", QString::number(w.winId()), "WM_TRANSIENT_FOR"});
    const qsizetype hash = out.indexOf('#');
    return hash < 0 ? 0 : out.mid(hash + 1).trimmed().toULongLong(nullptr, 16);
}

// Clicks a spot of `w` that `other` leaves free, near its lower left corner.
void ClickFreeSpot(const QWidget& w, const QWidget& other) {
    const QRect area = w.frameGeometry();
    QPoint spot(area.left() + 10, area.bottom() - 10);
    if (other.frameGeometry().contains(spot)) spot = QPoint(area.right() - 10, spot.y());
    ToolOutput("xdotool",
               {"mousemove", QString::number(spot.x()), QString::number(spot.y()), "click", "1"});
}

// The chart left open, the main window clicked in front of it, and the full
// results opened again: the chart comes back above the results as their
// dialog, where the user can reach it (and Esc closes it), rather than staying
// behind the main window, blocked by the results.
TEST(UnderWindowManager, AChartLeftOpenComesBackAboveTheResultsWhenTheyOpenAgain) {
    if (!qt_test::WindowManagerRunning({"xdotool"}))
        GTEST_SKIP() << "needs an X server with a window manager";
    Program program(EditionId::QEX);
    program.main.Show();
    FormView& main = ViewOf(program.main);
    ASSERT_TRUE(Until([&] { return Stacking().contains(QString::number(main.winId())); }));
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    FormView& chart = ViewOf(graph);
    FormView& r = ViewOf(results);
    {
        QObject scope;
        Soon(scope, [&] {
            ClickButton(results, "btn_hist");
            Until([&] { return Viewable(chart) && Above(chart, r); });
            ClickButton(results, "BitBtn1");  // Close
        });
        QTimer::singleShot(60000, &scope, [&] { results.Close(); });
        ClickButton(program.main, "btn_view_examinee");
    }
    ASSERT_TRUE(graph.Shown());
    ASSERT_TRUE(Until([&] { return Viewable(chart); })) << Known(chart, main);
    ClickFreeSpot(main, chart);
    ASSERT_TRUE(Until([&] { return Above(main, chart); })) << Known(main, chart);

    // The results opened again by a click on their button, as the user
    // opens them: their showing runs inside the handling of that click.
    QObject scope;
    bool above = false;
    std::string known;
    unsigned long long owner = 0;
    bool raised_again = false;
    bool reached = false;
    bool closed_by_esc = false;
    bool done = false;
    std::function<void()> step = [&] {
        if (!results.Shown()) {
            QTimer::singleShot(20, &scope, step);
            return;
        }
        above = Until([&] {
            return Viewable(chart) && Viewable(r) && Above(chart, r) &&
                   OwnerOnServer(chart) == r.winId();
        });
        known = Known(chart, r);
        owner = OwnerOnServer(chart);
        // The window manager raises the results once more as Qt asks for
        // their activation, which it may do after they were mapped and the
        // chart raised: the chart comes back above them.
        ToolOutput("xdotool", {"windowraise", QString::number(r.winId())});
        raised_again = Until([&] { return Above(chart, r); });
        // A click on it gives it the keyboard.
        const QPoint middle = chart.frameGeometry().center();
        ToolOutput("xdotool", {"mousemove", QString::number(middle.x()),
                               QString::number(middle.y()), "click", "1"});
        reached = Until([&] { return QApplication::activeWindow() == &chart; });
        ToolOutput("xdotool", {"key", "Escape"});
        closed_by_esc = Until([&] { return !graph.Shown(); });
        ClickButton(results, "BitBtn1");  // Close
        done = true;
    };
    QTimer::singleShot(20, &scope, step);
    QTimer::singleShot(60000, &scope, [&] { results.Close(); });
    const QWidget* view_button = WidgetFor(program.main, "btn_view_examinee");
    const QPoint button = view_button->mapToGlobal(view_button->rect().center());
    ToolOutput("xdotool", {"mousemove", QString::number(button.x()), QString::number(button.y()),
                           "click", "1"});
    ASSERT_TRUE(Until([&] { return done; }));
    EXPECT_TRUE(above) << known;
    EXPECT_EQ(owner, r.winId());
    EXPECT_TRUE(raised_again) << Known(chart, r);
    EXPECT_TRUE(reached) << Known(chart, r);
    EXPECT_TRUE(closed_by_esc);
    EXPECT_FALSE(results.Shown());
    if (graph.Shown()) graph.Close();
    program.main.Close();
}

// The chart is a dialog of the full results while they are open and a window
// of its own after they close: each change keeps it where it is on the
// screen, also where the user has moved it, instead of moving it by its
// border and title bar, which Qt would place it by after the window manager
// has taken the frame off.
TEST(UnderWindowManager, TheChartKeepsItsPlaceWhenTheResultsOpenAndClose) {
    if (!qt_test::WindowManagerRunning({"xdotool"}))
        GTEST_SKIP() << "needs an X server with a window manager";
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    FormView& chart = ViewOf(graph);
    const SlowAfterHiding slow(chart);
    auto where = [](const QPoint& p) {
        return std::to_string(p.x()) + "," + std::to_string(p.y());
    };
    QPoint place(-1, -1);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        QObject scope;
        bool up = false;
        QPoint as_dialog(-1, -1);
        Soon(scope, [&] {
            ClickButton(results, "btn_hist");
            // Above the results, also when it was on the screen as a window
            // of its own.
            up = Until(
                [&] { return Viewable(chart) && Framed(chart) && Above(chart, ViewOf(results)); });
            Settle(300);
            as_dialog = InsideOnScreen(chart);
            if (round > 0) {
                // The user moves it, to and fro.
                const QPoint to = as_dialog + (round % 2 == 1 ? QPoint(-37, 41) : QPoint(37, -41));
                ToolOutput("xdotool", {"windowmove", QString::number(chart.winId()),
                                       QString::number(to.x()), QString::number(to.y())});
                Until([&] { return InsideOnScreen(chart) != as_dialog; });
                Settle(300);
            }
            place = InsideOnScreen(chart);
            ClickButton(results, "BitBtn1");  // Close
        });
        QTimer::singleShot(60000, &scope, [&] { results.Close(); });
        const QPoint own_window = place;
        ClickButton(program.main, "btn_view_examinee");
        ASSERT_TRUE(up);
        ASSERT_TRUE(graph.Shown());
        // Made a dialog of the results again, the open chart stayed put.
        if (round > 0) {
            EXPECT_EQ(where(as_dialog), where(own_window));
        }
        // A window of its own, on the screen again where it was.
        EXPECT_TRUE(Until([&] { return chart.windowType() != Qt::Dialog && Viewable(chart); }));
        Until([&] { return InsideOnScreen(chart) == place; });
        Settle(300);
        EXPECT_EQ(where(InsideOnScreen(chart)), where(place));
    }
    graph.Close();
    program.main.Close();
}

}  // namespace
}  // namespace qex
