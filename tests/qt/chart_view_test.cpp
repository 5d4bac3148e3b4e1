// The Qt front end of the charts and of the full-results text: picture
// controls painted from their model, the chart window drawn for a look, memo
// selections and fonts kept in step both ways, and a chart printed to a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <string>

#include "chart/bar_series.h"
#include "chart/chart.h"
#include "dataset/edition.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/form_view.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"

namespace qex {
namespace {

// Outputs go to a qt_windows directory beside the test program, made on first use so the PNG and
// PDF writers find it.
std::string OutFile(const std::string& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/qt_windows";
    QDir().mkpath(dir);
    return FromQ(dir + "/" + ToQ(name));
}

// Only the low 24 bits are compared, so alpha is ignored; the tests count 0x00FFFF where their
// bars are added in chart::kAqua.
int CountColour(const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    }
    return n;
}

// A 420 by 300 client with the chart across the top 200 pixels and the memo below it after a
// 4-pixel gap; the chart draws the form's own series, so the tests change the picture only through
// `series`.
class ChartDemo : public ui::Form {
public:
    ChartDemo() : ui::Form("TChartDemo", "Chart Demo") {
        client_width = 420;
        client_height = 300;
        chart.bounds = {0, 0, 420, 200};
        memo.bounds = {0, 204, 420, 96};
        chart.SetBackground(chart::kCream);
        chart.SetSeries(&series);
    }
    chart::BarSeries series;
    chart::Chart chart{*this, "Chart1"};
    ui::Memo memo{*this, "memo"};
};

// The widget must take the model's bounds, repaint after each series change, keep the cream
// background at its corner and name itself from the title and each bar's label and count.
TEST(PictureView, PaintsTheChartAndFollowsItsChanges) {
    ChartDemo f;
    FormView& v = ViewOf(f);
    QWidget* w = v.WidgetOf(f.chart);
    ASSERT_NE(dynamic_cast<PictureWidget*>(w), nullptr);
    EXPECT_EQ(w->geometry(), QRect(0, 0, 420, 200));
    EXPECT_EQ(CountColour(w->grab().toImage(), 0x00FFFF), 0);
    f.chart.ClearTitle();
    f.chart.AddTitleLine("Bar Chart for Scores");
    f.series.Add(3, "7", chart::kAqua);
    f.series.Add(1, "8", chart::kAqua);
    const QImage shown = w->grab().toImage();
    EXPECT_GT(CountColour(shown, 0x00FFFF), 100);
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, chart::kCream);
    EXPECT_EQ(w->accessibleName(), "Bar Chart for Scores: 7 (3), 8 (1)");
    f.series.Clear();
    EXPECT_EQ(CountColour(w->grab().toImage(), 0x00FFFF), 0);
    DiscardView(f);
}

TEST(MemoView, SelectionGoesToTheModelInItsOwnOffsets) {
    ChartDemo f;
    f.memo.SetLines({"d\xc3\xa9j\xc3\xa0", "line two"});
    FormView& v = ViewOf(f);
    // Set live, as in each test here whose actions in the widget must show up in the model.
    v.live = true;
    auto* pe = qobject_cast<QPlainTextEdit*>(v.WidgetOf(f.memo));
    ASSERT_NE(pe, nullptr);
    // The user selects "\u00e0" at the end of line 1, the break and "line".
    QTextCursor cur = pe->textCursor();
    // Widget positions count characters with one for the break: "d", "é" and "j" put position 3
    // just before "à", and "à", the break and "line" take it to 9.
    cur.setPosition(3);
    cur.setPosition(9, QTextCursor::KeepAnchor);
    pe->setTextCursor(cur);
    // In the model: "d" 1 byte, "\u00e9" 2, "j" 1, so "\u00e0" starts at 4; it is
    // 2 bytes, CR LF 2, "line" 4.
    EXPECT_EQ(f.memo.SelStart(), 4u);
    EXPECT_EQ(f.memo.SelLength(), 8u);
    EXPECT_EQ(f.memo.SelectedText(), "\xc3\xa0\r\nline");
    DiscardView(f);
}

TEST(MemoView, SelectionAndFontsOfTheModelShowInTheWidget) {
    ChartDemo f;
    f.memo.SetLines({"Examinee Analysis", "Item Analysis"});
    FormView& v = ViewOf(f);
    auto* pe = qobject_cast<QPlainTextEdit*>(v.WidgetOf(f.memo));
    ASSERT_NE(pe, nullptr);
    // Model offsets are bytes with CR LF: "Examinee Analysis" is 17 bytes and the break 2, so
    // "Item" starts at 19; the widget's one-character break puts it at 18 to 22.
    f.memo.SetSelection(19, 4);  // "Item"
    f.memo.SetSelectionFont({"Courier New", 14, true, false});
    // Events are processed before each check so the model's changes have reached the widget.
    QCoreApplication::processEvents();
    EXPECT_EQ(pe->textCursor().selectionStart(), 18);
    EXPECT_EQ(pe->textCursor().selectionEnd(), 22);
    QTextCursor probe(pe->document());
    // Position 20 lies inside "Item" and position 2 inside "Examinee", so only the first carries
    // the selection's font.
    probe.setPosition(20);
    EXPECT_TRUE(probe.charFormat().font().bold());
    EXPECT_EQ(probe.charFormat().font().pointSize(), 14);
    probe.setPosition(2);
    EXPECT_FALSE(probe.charFormat().font().bold());
    // Cut through the model: the text and the caret follow.
    f.memo.ReplaceSelection("");
    QCoreApplication::processEvents();
    EXPECT_EQ(pe->toPlainText(), "Examinee Analysis\n Analysis");
    // The caret sits where "Item" was, at the start of the second line.
    EXPECT_EQ(pe->textCursor().position(), 18);
    // A new report drops the fonts.
    f.memo.SetLines({"Item Analysis"});
    QCoreApplication::processEvents();
    probe = QTextCursor(pe->document());
    probe.setPosition(2);
    EXPECT_FALSE(probe.charFormat().font().bold());
    DiscardView(f);
}

TEST(MemoView, TypingKeepsTheCaretWhereTheUserLeftIt) {
    ChartDemo f;
    f.memo.SetLines({"abc"});
    FormView& v = ViewOf(f);
    v.live = true;
    auto* pe = qobject_cast<QPlainTextEdit*>(v.WidgetOf(f.memo));
    ASSERT_NE(pe, nullptr);
    QTextCursor cur = pe->textCursor();
    cur.setPosition(1);
    pe->setTextCursor(cur);
    pe->insertPlainText("XY");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.memo.Lines()[0], "aXYbc");
    // "XY" goes in after "a", so 3 is both the byte offset in the model and the widget position;
    // the model's update must not move the widget's caret.
    EXPECT_EQ(f.memo.SelStart(), 3u);
    EXPECT_EQ(pe->textCursor().position(), 3);
    DiscardView(f);
}

TEST(ChartWindow, DrawsEachChartOfTheFullResults) {
    StartProgram(EditionFor(EditionId::QEX));
    ASSERT_NE(W().Graph, nullptr);
    TGraph& g = *W().Graph;
    // Scores 10 to 24 of 23 examinees, as the chart scenarios have them.
    const std::vector<int> scores = {10, 11, 11, 12, 13, 14, 15, 15, 16, 17, 18, 18,
                                     19, 19, 20, 20, 21, 22, 22, 23, 23, 24, 24};
    const struct {
        const char* name;
        const char* title;
        bool marks;
        int width;
        std::vector<ChartBar> bars;
    } charts[] = {
        {"histogram", "Histogram for Scores", true, 100, ScoreHistogram(scores, 10, 24, 24)},
        {"scores", "Bar Chart for Scores", false, 70, ScoreBars(scores, 10, 24)},
        {"grades", "Bar Chart for Letter Grades", true, 70,
         GradeBars(false, false, true, {2, 1, 0, 3, 2, 4, 1, 1, 0, 2, 3, 4})},
    };
    // The series and title are cleared before each chart so nothing of the one before remains in
    // the picture or the PNG.
    for (const auto& c : charts) {
        g.Series1.Clear();
        g.Series1.SetMarksVisible(c.marks);
        g.Chart1.ClearTitle();
        g.Chart1.AddTitleLine(c.title);
        g.Series1.SetBarWidthPercent(c.width);
        for (const auto& b : c.bars) g.Series1.Add(b.count, b.label, chart::kAqua);
        EXPECT_TRUE(RenderFormToPng(g, OutFile(std::string("QEX_TGraph_") + c.name + ".png")));
        // More than 1000 aqua pixels shows that the bars themselves were drawn, not only the frame
        // and title.
        EXPECT_GT(CountColour(ViewOf(g).WidgetOf(g.Chart1)->grab().toImage(), 0x00FFFF), 1000);
    }
    DiscardAllViews();
    ShutDownProgram();
}

TEST(ResultsWindow, TheLongNoteWrapsInsideTheWindow) {
    StartProgram(EditionFor(EditionId::QEX));
    TResultsForm& r = *W().ResultsForm;
    FormView& v = ViewOf(r);
    QWidget* note = v.WidgetOf(r.Label1);
    ASSERT_NE(note, nullptr);
    // The note must stay within the client width, take at least two lines of its font, and end
    // above the grades button.
    EXPECT_LE(note->geometry().right(), r.client_width);
    EXPECT_GE(note->height(), 2 * note->fontMetrics().height());
    EXPECT_LT(note->geometry().bottom(), r.btn_grades.bounds.top);
    DiscardAllViews();
    ShutDownProgram();
}

TEST(ChartWindow, PrintsThePictureOnOnePage) {
    auto* backend = dynamic_cast<QtBackend*>(&ui::App().GetBackend());
    ASSERT_NE(backend, nullptr);
    const QString pdf = ToQ(OutFile("chart_print.pdf"));
    // Any old PDF is removed first, so a file left from an earlier run cannot pass.
    QFile::remove(pdf);
    backend->Printer().setOutputFormat(QPrinter::PdfFormat);
    backend->Printer().setOutputFileName(pdf);
    ChartDemo f;
    f.series.Add(5, "A", chart::kAqua);
    ui::App().PrintImage("QEX Graph", f.chart.Render(4));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The newline or carriage return after "/Type /Page" keeps "/Type /Pages" from being counted,
    // so this counts page objects: one page, holding one image.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
}

}  // namespace
}  // namespace qex
