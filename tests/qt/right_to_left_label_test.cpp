// A line of data or of a report whose examinee label starts with a
// right-to-left letter (a Hebrew name) is laid out left to right like every
// other line: the label stays in the first columns, under the ruler and the
// headings, and the columns after it line up with those of the other lines.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <string>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_program.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::OutFile;
using qt_test::Program;

// Where the caret stands, across the pane, before the character at `index`
// (UTF-16) of paragraph `line`.
double CaretX(QPlainTextEdit& pe, int line, int index) {
    const QTextBlock b = pe.document()->findBlockByNumber(line);
    const QTextLine text_line = b.layout()->lineForTextPosition(index);
    return text_line.cursorToX(index);
}

// U+05E9 U+05C1 (shin with its dot) is one character: the label "shin X Y Z"
// is four columns wide, like "ABCD" on the line above it.
const std::string hebrew_line = "\xD7\xA9\xD7\x81XYZ    1   25.00%";
const std::string latin_line = "ABCD    1   75.00%";

TEST(RightToLeftLabels, LinesStayLeftToRightInEveryMultiLineBox) {
    struct Case {
        const char* form;
        const char* memo;
    };
    for (const Case& c : {Case{"TEditForm", "MemoData"}, Case{"TZelForm", "memo_results"},
                          Case{"TResultsForm", "results_box"}}) {
        SCOPED_TRACE(std::string(c.form) + "." + c.memo);
        Program program(EditionId::QEX);
        ui::Form& f = program.Find(c.form);
        auto* memo = static_cast<ui::Memo*>(f.Find(c.memo));
        ASSERT_NE(memo, nullptr);
        ui::App().Dispatch([&] { memo->SetText(latin_line + "\n" + hebrew_line); });
        auto* pe = qobject_cast<QPlainTextEdit*>(WidgetFor(f, c.memo));
        ASSERT_NE(pe, nullptr);
        // Drawn once, so that the pane has laid out its lines.
        ASSERT_TRUE(RenderFormToPng(f, OutFile(std::string(c.form) + "_right_to_left.png")));
        ASSERT_EQ(pe->document()->blockCount(), 2);
        // A letter that the pane's font lacks comes from another font, a
        // little wider or narrower than a column: within half a column.
        const double column = QFontMetricsF(pe->font()).horizontalAdvance(QLatin1Char('0'));
        // The second column: "B" on the first line, "X" after the two code
        // units of the shin on the second.
        EXPECT_NEAR(CaretX(*pe, 1, 2), CaretX(*pe, 0, 1), column / 2);
        // And the score column.
        EXPECT_NEAR(CaretX(*pe, 1, 9), CaretX(*pe, 0, 8), column / 2);
    }
}

TEST(RightToLeftLabels, PrintedLinesStayLeftToRight) {
    QImage page(800, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(ShownFont(ui::FontSpec{}));
    const QFontMetrics fm = painter.fontMetrics();
    int pages = 1;
    DrawTextPages(painter, page.size(), {latin_line, hebrew_line}, [&pages] { ++pages; });
    painter.end();
    EXPECT_EQ(pages, 1);
    // Where the ink of printed line `row` starts right of column `from`.
    const int column = fm.horizontalAdvance(QLatin1Char('0'));
    auto ink_from = [&](int row, int from) {
        for (int x = from * column; x < page.width(); ++x) {
            for (int y = row * fm.lineSpacing(); y < (row + 1) * fm.lineSpacing(); ++y) {
                if (qGray(page.pixel(x, y)) < 128) return x;
            }
        }
        return -1;
    };
    // After its label of four columns each line has its score in column 9;
    // turned round, the Hebrew line would have it in column 8.
    EXPECT_GT(ink_from(0, 4), 0);
    EXPECT_NEAR(ink_from(1, 4), ink_from(0, 4), column / 2);
}

}  // namespace
}  // namespace qex
