// What a person sees in the real windows: rulers standing above the columns
// they count, the colours and type styles the windows set, captions that fit
// their controls, controls inside their windows, and printing that never
// writes over a file chosen for another print.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "editor/gen_form.h"
#include "mainwindow/spearman_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::LinesUpInColumns;
using qt_test::OutFile;
using qt_test::Program;

// The window as drawn, for looking at pixels.
QImage Drawn(ui::Form& f, const std::string& png) {
    EXPECT_TRUE(RenderFormToPng(f, OutFile(png)));
    return QImage(ToQ(OutFile(png))).convertToFormat(QImage::Format_RGB32);
}

QRect InWindow(QWidget& w) {
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

// The x, in window coordinates, of the middle of character `column` (from 1)
// of a left-aligned, one-line label, from the label's geometry and font.
double LabelColumnMiddle(QLabel& l, int column) {
    const QFontMetricsF fm(l.font());
    const QString text = l.text();
    const double left = l.contentsRect().left() + std::max(l.margin(), 0) + std::max(l.indent(), 0);
    const double before = fm.horizontalAdvance(text.left(column - 1));
    const double own = fm.horizontalAdvance(text.mid(column - 1, 1));
    return l.mapTo(l.window(), QPoint(0, 0)).x() + left + before + own / 2;
}

// The character boundary (0 = before the first character) that the text
// widget puts nearest to window x `x` on its first line.
int BoundaryAt(QWidget& text, double x) {
    if (auto* le = qobject_cast<QLineEdit*>(&text)) {
        const QPoint p = le->mapFrom(le->window(), QPoint(static_cast<int>(x), 0));
        return le->cursorPositionAt(QPoint(p.x(), le->height() / 2));
    }
    auto* pe = qobject_cast<QPlainTextEdit*>(&text);
    const QPoint p = pe->viewport()->mapFrom(pe->window(), QPoint(static_cast<int>(x), 0));
    const QRect first = pe->cursorRect(QTextCursor(pe->document()));
    return pe->cursorForPosition(QPoint(p.x(), first.center().y())).positionInBlock();
}

TEST(Rulers, EveryColumnStandsAboveTheCharacterItCounts) {
    Program program(EditionId::QEX);
    ui::Form& editor = program.Find("TEditForm");
    static_cast<ui::Edit*>(editor.Find("txt_label_length"))->SetText("5");
    static_cast<ui::Edit*>(editor.Find("txt_items"))->SetText("100");
    static_cast<ui::Edit*>(editor.Find("txt_answer_key"))->SetText(std::string(100, '1'));
    static_cast<ui::Edit*>(editor.Find("txt_options"))->SetText(std::string(100, '4'));
    static_cast<ui::Edit*>(editor.Find("txt_include"))->SetText(std::string(100, 'Y'));
    static_cast<ui::Memo*>(editor.Find("MemoData"))->SetLines({std::string(105, '2')});
    Drawn(editor, "QEX_TEditForm_rulers.png");  // laid out as on the screen

    struct Case {
        const char* ruler;
        const char* text;
        int columns;
    };
    for (const Case& c :
         {Case{"lbl_key_scale1", "txt_answer_key", 100},
          Case{"lbl_key_scale2", "txt_answer_key", 100}, Case{"lbl_key_scale2", "txt_options", 100},
          Case{"lbl_key_scale2", "txt_include", 100}, Case{"lbl_scale1", "MemoData", 105},
          Case{"lbl_scale2", "MemoData", 105}}) {
        SCOPED_TRACE(c.ruler);
        auto* ruler = qobject_cast<QLabel*>(WidgetFor(editor, c.ruler));
        QWidget* text = WidgetFor(editor, c.text);
        ASSERT_NE(ruler, nullptr);
        ASSERT_NE(text, nullptr);
        const QFontInfo ruler_font(ruler->font());
        const QFontInfo text_font(text->font());
        EXPECT_TRUE(LinesUpInColumns(ruler->font()));
        EXPECT_EQ(ruler_font.family(), text_font.family());
        EXPECT_EQ(ruler_font.pixelSize(), text_font.pixelSize());
        ASSERT_GE(ruler->text().size(), c.columns);
        const double pitch = QFontMetricsF(text->font()).horizontalAdvance('0');
        for (int col = 1; col <= c.columns; ++col) {
            // A quarter character either side of the ruler's character still
            // falls on the text's character of the same column.
            const double mid = LabelColumnMiddle(*ruler, col);
            EXPECT_EQ(BoundaryAt(*text, mid - pitch / 4), col - 1) << "column " << col;
            EXPECT_EQ(BoundaryAt(*text, mid + pitch / 4), col) << "column " << col;
        }
    }
}

bool Reddish(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
}

int CountPixels(const QImage& image, const QRect& r, const std::function<bool(QRgb)>& is) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) n += is(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

TEST(Looks, SpearmanBrownShowsMoreAndFewerInRedTypeRightOfTheItemCount) {
    Program program(EditionId::QEX);
    ui::App().Dispatch(
        [&] { static_cast<ui::MenuItem*>(program.main.Find("SampleDataSet11"))->Click(); });
    auto& sb = static_cast<TSpearmanForm&>(program.Find("TSpearmanForm"));
    auto* word = qobject_cast<QLabel*>(WidgetFor(sb, "lbl_more_fewer"));
    ASSERT_NE(word, nullptr);

    struct Case {
        const char* desired;
        const char* caption;
        bool underline;
    };
    for (const Case& c : {Case{"0.99", "more", false}, Case{"0.000", "fewer", true}}) {
        SCOPED_TRACE(c.caption);
        sb.txt_sbrel.SetText(c.desired);
        ui::App().Dispatch([&] { sb.btn_calcClick(); });
        ASSERT_EQ(sb.lbl_more_fewer.Caption(), c.caption);
        const QImage image = Drawn(sb, std::string("QEX_TSpearmanForm_") + c.caption + ".png");
        EXPECT_TRUE(word->isVisibleTo(word->window()));
        EXPECT_TRUE(word->font().bold());
        EXPECT_EQ(word->font().underline(), c.underline);
        // Red letters, in the row of the item count and to its right.
        const QRect at = InWindow(*word);
        const QRect count = InWindow(*WidgetFor(sb, "txt_moreitems"));
        EXPECT_GT(CountPixels(image, at, Reddish), 10);
        EXPECT_GE(at.left(), count.right());
        EXPECT_LE(std::abs(at.center().y() - count.center().y()), 3);
    }
    const QImage image = Drawn(sb, "QEX_TSpearmanForm_total.png");
    EXPECT_GT(CountPixels(image, InWindow(*WidgetFor(sb, "Label7")), Reddish), 10);  // TOTAL
    EXPECT_EQ(CountPixels(image, InWindow(*WidgetFor(sb, "Label8")), Reddish), 0);
}

TEST(Looks, GradingSlotsInUseStandOnCreamAndTheChartOnMoneyGreen) {
    Program program(EditionId::QEX);
    ui::Form& grades = program.Find("TGradeForm");
    Drawn(grades, "QEX_TGradeForm_none.png");  // the window exists before the scale changes
    ui::App().Dispatch([&] { static_cast<ui::RadioButton*>(grades.Find("rdo_grade5"))->Click(); });
    const QImage image = Drawn(grades, "QEX_TGradeForm_five.png");
    const QRgb cream = qRgb(255, 251, 240);
    const QRect a = InWindow(*WidgetFor(grades, "lbl_gradeA"));
    EXPECT_EQ(image.pixel(a.left() + 1, a.top() + 1), cream);
    const QRect edit = InWindow(*WidgetFor(grades, "txt_gradeA"));
    // Sky blue while hidden, the system's window colour once in use.
    EXPECT_EQ(image.pixel(edit.right() - 4, edit.center().y()),
              QApplication::palette().color(QPalette::Base).rgb());
    EXPECT_FALSE(WidgetFor(grades, "lbl_gradeAm")->isVisibleTo(&ViewOf(grades)));

    ui::Form& graph = program.Find("TGraph");
    const QImage chart = Drawn(graph, "QEX_TGraph_ground.png");
    const QRect drawn = InWindow(*WidgetFor(graph, "Chart1"));
    EXPECT_EQ(chart.pixel(drawn.left() - 4, drawn.center().y()), qRgb(192, 220, 192));
    EXPECT_EQ(chart.pixel(drawn.left() + 2, drawn.top() + 2), cream);
}

bool Dark(QRgb p) {
    return qGray(p) < 80;
}

TEST(Looks, TheAlternativeAnswerHeadingsAreDarkOnLight) {
    Program program(EditionId::QEX);
    ui::App().Dispatch(
        [&] { static_cast<ui::MenuItem*>(program.main.Find("SampleDataSet11"))->Click(); });
    ui::Form& answers = program.Find("TAnswerForm");
    ASSERT_EQ(static_cast<ui::StringGrid*>(answers.Find("titlegrid"))->Cell(1, 2), "Options");
    const QImage image = Drawn(answers, "QEX_TAnswerForm_sample1.png");
    const QRect headings = InWindow(*WidgetFor(answers, "titlegrid"));
    // The headings cannot be edited, yet read as clearly as the answers below.
    EXPECT_GT(CountPixels(image, headings, Dark), 200);
    EXPECT_EQ(image.pixel(headings.left() + 4, headings.top() + 4), qRgb(255, 251, 240));
}

// The text a control shows, as it is drawn, and the width it may take.
QString ShownCaption(const ui::Control& c) {
    QString text = ToQ(StripMnemonics(c.Caption()));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Adds to `faults` what does not fit of control `c`: its caption in the bounds
// the window gives it, in the font it is drawn with, and its widget inside the
// window (or the frame) it belongs to.
void CheckFit(FormView& view, ui::Control& c, const std::string& where,
              std::vector<std::string>& faults) {
    view.Flush();
    QWidget* w = view.WidgetOf(c);
    if (w == nullptr) {
        faults.push_back(where + "no widget");
        return;
    }
    const QRect inside = w->parentWidget()->rect();
    // A hidden control may stand where its window grows to once it shows
    // (the generator's note on large data).
    if (c.Visible() && !inside.contains(w->geometry())) {
        faults.push_back(where + "outside, at " + std::to_string(w->x()) + "," +
                         std::to_string(w->y()) + " size " + std::to_string(w->width()) + "x" +
                         std::to_string(w->height()) + " in " + std::to_string(inside.width()) +
                         "x" + std::to_string(inside.height()));
    }
    const ui::Rect& b = c.bounds;
    const QString text = ShownCaption(c);
    const QFontMetrics fm(w->font());
    auto need = [&](int needed, int has, const char* what) {
        if (needed > has) {
            faults.push_back(where + what + " " + std::to_string(needed) + " > " +
                             std::to_string(has) + " for \"" + FromQ(text.left(40)) + "\"");
        }
    };
    switch (c.GetKind()) {
        case ui::Kind::Label: {
            auto* l = qobject_cast<QLabel*>(w);
            if (text.isEmpty()) break;
            if (static_cast<ui::Label&>(c).word_wrap) {
                need(l->heightForWidth(b.width), b.height, "height");
            } else {
                need(WidestLine(fm, text), b.width, "width");
                need(fm.height() * static_cast<int>(text.count('\n') + 1), b.height + 2, "height");
            }
            break;
        }
        case ui::Kind::Button: {
            // The caption inside the button's frame and margins.
            const int pad = 2 * (w->style()->pixelMetric(QStyle::PM_ButtonMargin) +
                                 w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
            need(fm.horizontalAdvance(text) + pad, b.width, "width");
            need(fm.height() + 4, b.height, "height");
            break;
        }
        case ui::Kind::RadioButton:
        case ui::Kind::CheckBox:
            need(w->sizeHint().width(), b.width, "width");
            need(fm.height(), b.height, "height");
            break;
        case ui::Kind::GroupBox:
            need(fm.horizontalAdvance(text) + 16, b.width, "width");
            break;
        case ui::Kind::Panel:
            need(fm.horizontalAdvance(text) + 4, b.width, "width");
            break;
        default:
            break;
    }
}

// Every control of every window of one program, as the windows are made.
std::vector<std::string> CaptionsThatDoNotFit(EditionId id, const std::string& edition) {
    std::vector<std::string> faults;
    Program program(id);
    for (ui::Form* f : ui::App().Forms()) {
        FormView& view = ViewOf(*f);
        for (ui::Control* c : f->Controls()) {
            if (c->GetKind() == ui::Kind::MenuItem) continue;
            // A control this program's window does not have: never shown.
            if (!c->Visible() && !c->Enabled()) continue;
            CheckFit(view, *c, edition + " " + f->ClassName() + "." + c->Name() + ": ", faults);
        }
    }
    return faults;
}

TEST(Layout, EveryCaptionFitsAndEveryControlLiesInsideItsWindow) {
    std::vector<std::string> faults;
    for (const auto& [id, name] :
         {std::pair{EditionId::QEX, "QEX"}, std::pair{EditionId::QEX425, "QEX425"},
          std::pair{EditionId::QEX330, "QEX330"}}) {
        const auto found = CaptionsThatDoNotFit(id, name);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(Layout, CaptionsTheCommandsSetLaterFitAsWell) {
    Program program(EditionId::QEX);
    struct Case {
        const char* form;
        const char* control;
        const char* caption;
        bool bold_underline;
    };
    const std::vector<Case> cases = {
        {"TZelForm", "Label5", "Must click OK when leaving editor", false},
        {"TZelForm", "btn_analyze", "Analyze with new Options (F9)", false},
        {"TGradeForm", "lbl_gradeA", " Pass =", false},
        {"TSpearmanForm", "lbl_more_fewer", "fewer", true},
    };
    std::vector<std::string> faults;
    for (const Case& c : cases) {
        ui::Form& f = program.Find(c.form);
        ui::Control* control = f.Find(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        control->SetBold(c.bold_underline);
        control->SetUnderline(c.bold_underline);
        control->SetCaption(c.caption);
        control->Show();
        CheckFit(ViewOf(f), *control, std::string(c.form) + "." + c.control + ": ", faults);
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

// The generator's window ends a margin below its buttons, and grows to hold
// its note on large data while that shows.
TEST(Layout, TheGeneratorWindowEndsJustBelowItsButtonsOrItsNote) {
    for (const auto& [id, name] :
         {std::pair{EditionId::QEX, "QEX"}, std::pair{EditionId::QEX425, "QEX425"},
          std::pair{EditionId::QEX330, "QEX330"}}) {
        SCOPED_TRACE(name);
        Program program(id);
        auto& g = static_cast<TGenForm&>(program.Find("TGenForm"));
        FormView& v = ViewOf(g);
        v.Flush();
        auto space_below = [&v](const ui::Control& c) {
            const QWidget* w = v.WidgetOf(c);
            return v.height() - w->mapTo(&v, QPoint(0, w->height())).y();
        };
        EXPECT_GE(space_below(g.btn_generate), 4);
        EXPECT_LE(space_below(g.btn_generate), 16);
        g.ShowLargeNote(true);
        v.Flush();
        std::vector<std::string> faults;
        CheckFit(v, g.lbl_largen, "lbl_largen: ", faults);
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
        EXPECT_GE(space_below(g.lbl_largen), 4);
        EXPECT_LE(space_below(g.lbl_largen), 16);
        g.ShowLargeNote(false);
        EXPECT_LE(space_below(g.btn_generate), 16);
    }
}

// The widest line of a memo, in pixels of the font it is drawn with.
int WidestMemoLine(QPlainTextEdit& pe) {
    const QFontMetrics fm(pe.font());
    int widest = 0;
    for (const QString& line : pe.toPlainText().split('\n')) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

TEST(Layout, TheMainWindowShowsWholeQuickPaneLinesOnA1366By768Screen) {
    Program program(EditionId::QEX);
    ui::App().Dispatch(
        [&] { static_cast<ui::MenuItem*>(program.main.Find("SampleDataSet11"))->Click(); });
    Drawn(program.main, "QEX_TZelForm_sample1.png");
    FormView& view = ViewOf(program.main);
    // Room left for a title bar, the window's frame and a task bar.
    EXPECT_LE(view.width(), 1366 - 16);
    EXPECT_LE(view.height(), 768 - 90);
    for (const char* pane : {"memo_results", "memo_items"}) {
        SCOPED_TRACE(pane);
        auto* pe = qobject_cast<QPlainTextEdit*>(WidgetFor(program.main, pane));
        ASSERT_NE(pe, nullptr);
        ASSERT_GT(pe->blockCount(), 10);
        EXPECT_TRUE(LinesUpInColumns(pe->font()));
        const int room =
            pe->viewport()->width() - 2 * static_cast<int>(pe->document()->documentMargin());
        EXPECT_LE(WidestMemoLine(*pe), room);
    }
}

TEST(Layout, TheInputFrameOfTheOlderProgramsHasNoEmptySlot) {
    for (EditionId id : {EditionId::QEX425, EditionId::QEX330}) {
        Program program(id);
        const std::vector<std::string> shown = {"rdo_enter_data", "rdo_read_file", "rdo_generate",
                                                "rdo_edit_data"};
        EXPECT_FALSE(program.main.Find("rdo_spss_file")->Visible());
        for (std::size_t i = 1; i < shown.size(); ++i) {
            const int step = program.main.Find(shown[i])->bounds.top -
                             program.main.Find(shown[i - 1])->bounds.top;
            EXPECT_EQ(step, program.main.Find("rdo_read_file")->bounds.top -
                                program.main.Find("rdo_enter_data")->bounds.top)
                << shown[i];
        }
        // The frame ends below its last radio button as it does in the full program.
        const ui::Rect frame = program.main.Find("GroupBox1")->bounds;
        const ui::Rect last = program.main.Find("rdo_edit_data")->bounds;
        EXPECT_LE(frame.height - (last.top + last.height), 12);
    }
}

TEST(Printing, APrintWithoutADialogNeverWritesOverTheFileChosenForAnother) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed here";
    }
    auto* backend = dynamic_cast<QtBackend*>(&ui::App().GetBackend());
    ASSERT_NE(backend, nullptr);
    const QString pdf = ToQ(OutFile("chart_chosen.pdf"));
    QFile::remove(pdf);
    // What the chart's print dialog does when the user prints to a file.
    backend->Printer().setOutputFormat(QPrinter::PdfFormat);
    backend->Printer().setOutputFileName(pdf);
    ui::Image picture(40, 30, 0x00FFFF);
    ui::App().PrintImage("QEX Graph", picture);
    const QFileInfo before(pdf);
    ASSERT_TRUE(before.exists());
    const qint64 size = before.size();
    const QByteArray bytes = [&] {
        QFile f(pdf);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // File > Print of the full results: no dialog, so no file was chosen.
    std::vector<std::string> lines(200, "Item 01   0.667   1.000");
    try {
        ui::App().Print("QEX Output", lines);
        ADD_FAILURE() << "printed without a printer";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "No printer is installed.");
    }
    QFile after(pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(after.readAll(), bytes);
}

}  // namespace
}  // namespace qex
