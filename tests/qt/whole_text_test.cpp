// Windows that show all they hold: every item heading of the table of
// specifications at its largest, and the help on inserting text files with its
// instructions wrapped by the pane and its example whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "editor/table_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::OutFile;
using qt_test::Program;

bool Dark(QRgb p) {
    return qGray(p) < 100;
}

TEST(TableOfSpecifications, EveryItemHeadingShowsWholeWithTheMostItems) {
    struct Case {
        EditionId id;
        const char* edition;
        int items;
    };
    for (const Case& c :
         {Case{EditionId::QEX, "QEX", 100}, Case{EditionId::QEX425, "QEX425", 90}}) {
        SCOPED_TRACE(c.edition);
        Program program(c.id);
        auto* table = static_cast<TTableForm*>(ui::App().FindForm("TTableForm"));
        ASSERT_NE(table, nullptr);
        // As the data editor opens the window for this many items.
        ui::App().Dispatch([&] { table->LayOutItemGrids(c.items); });
        const std::string png =
            std::string(c.edition) + "_TTableForm_" + std::to_string(c.items) + "_items.png";
        ASSERT_TRUE(RenderFormToPng(*table, OutFile(png)));
        const QImage image = QImage(ToQ(OutFile(png))).convertToFormat(QImage::Format_RGB32);

        int seen = 0;
        for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3"}) {
            SCOPED_TRACE(name);
            auto* t = qobject_cast<QTableWidget*>(WidgetFor(*table, name));
            ASSERT_NE(t, nullptr);
            ASSERT_TRUE(t->isVisibleTo(t->window()));
            const QRect view = t->viewport()->rect();
            // Qt's item views keep this margin either side of a cell's text.
            const int margin =
                t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
            for (int col = 0; col < t->columnCount(); ++col) {
                ++seen;
                QTableWidgetItem* heading = t->item(0, col);
                ASSERT_NE(heading, nullptr);
                EXPECT_EQ(heading->text(), QString::number(seen));
                for (int row = 0; row < 3; ++row) {
                    const QRect cell = t->visualRect(t->model()->index(row, col));
                    EXPECT_TRUE(view.contains(cell)) << "item " << seen << " row " << row;
                }
                const QRect cell = t->visualRect(t->model()->index(0, col));
                EXPECT_LE(t->fontMetrics().horizontalAdvance(heading->text()) + 2 * margin,
                          cell.width())
                    << "item " << seen;
                // The heading is drawn: dark letters inside its cell.
                const QRect drawn(t->viewport()->mapTo(t->window(), cell.topLeft()), cell.size());
                int dark = 0;
                for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                    for (int x = drawn.left(); x <= drawn.right(); ++x) {
                        dark += Dark(image.pixel(x, y)) ? 1 : 0;
                    }
                }
                EXPECT_GT(dark, 4) << "item " << seen;
            }
        }
        EXPECT_EQ(seen, c.items);
    }
}

// Whether every line of the pane's text lies inside its viewport, as it is
// wrapped there; the lines that do not, in `cut`.
bool ShowsWhole(QPlainTextEdit& pe, std::string& cut) {
    const int bottom = pe.viewport()->height();
    const int right = pe.viewport()->width();
    cut.clear();
    for (QTextBlock b = pe.document()->firstBlock(); b.isValid(); b = b.next()) {
        // Where the caret stands after the paragraph's last character.
        QTextCursor end(b);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect r = pe.cursorRect(end);
        if (r.bottom() >= bottom || r.right() > right) cut += FromQ(b.text()) + "\n";
    }
    return cut.empty();
}

TEST(TextFileHelp, InstructionsWrapByThePaneAndTheExampleShowsWhole) {
    Program program(EditionId::QEX);
    ui::Form* help = ui::App().FindForm("TSPSSform");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(RenderFormToPng(*help, OutFile("QEX_TSPSSform_whole.png")));

    // One paragraph a line, which the pane wraps at its width: each ends a
    // sentence, none is cut off.
    auto* instructions = qobject_cast<QPlainTextEdit*>(WidgetFor(*help, "Memo1"));
    ASSERT_NE(instructions, nullptr);
    EXPECT_EQ(instructions->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const auto& paragraphs = static_cast<ui::Memo*>(help->Find("Memo1"))->Lines();
    int wrapped = 0;
    for (const std::string& p : paragraphs) {
        if (p.empty()) continue;
        EXPECT_TRUE(p.back() == '.' || p.back() == ':') << p;
    }
    for (QTextBlock b = instructions->document()->firstBlock(); b.isValid(); b = b.next()) {
        wrapped += b.layout()->lineCount() > 1 ? 1 : 0;
    }
    EXPECT_GT(wrapped, 0);  // long paragraphs run over several lines of the pane

    for (const char* pane : {"Memo1", "Memo3", "Memo2"}) {
        SCOPED_TRACE(pane);
        auto* pe = qobject_cast<QPlainTextEdit*>(WidgetFor(*help, pane));
        ASSERT_NE(pe, nullptr);
        std::string cut;
        EXPECT_TRUE(ShowsWhole(*pe, cut)) << cut;
    }
    // The example: the key and all twelve examinees.
    auto* example = qobject_cast<QPlainTextEdit*>(WidgetFor(*help, "Memo2"));
    EXPECT_EQ(example->blockCount(), 13);
}

}  // namespace
}  // namespace qex
