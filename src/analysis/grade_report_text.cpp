/*
 * Builds the text of the grade reports: an instructor list (title, optional grading-scale block,
 * key of the included items, optional alternative answers, then each examinee's score with the
 * wrong answers), followed by one individual report per examinee with an item table.
 * AppendSavedGradeReports appends the saved-file form and starts a new page whenever the list
 * passes kLinesPerPage lines. ViewedGradeReportLines returns the window form without page numbers.
 * Both read the records through ds() and the edition's OutputLayout, and they take the grading
 * scale from inputs.scale when given, else from the data set's flags. Each stores the edition's
 * items-per-column in its own global before building the ItemTable.
 */
#include "analysis/grade_report_text.h"

#include "analysis/report_numbers.h"
#include "base/text_to_number.h"
#include "dataset/edition.h"

namespace qex {

// Items in the left column of an individual report's table; each report builder overwrites its own
// value from the edition layout.
int report_items_per_column = 50;
int view_items_per_column = 50;

namespace {

// The instructor list starts a new page once an entry takes its line count
// beyond this.
constexpr int kLinesPerPage = 52;
// Left part of a two-column item table, up to the bar.
constexpr std::size_t kLeftColumnWidth = 27;

// Whether item j credits examinee e: an accepted answer, or a key of 9
// (included or not).
bool Credited(int e, int j) {
    const DataSet& d = ds();
    // A key of 9 credits any response before the accepted answers are checked, so such an item is
    // never counted wrong.
    if (d.item_key[j] == 9) return true;
    const int response = d.responses[e][j];
    // The response is compared with each of the kMaxAccepted accepted-answer slots of the item,
    // and a match in any slot credits it.
    for (int a = 1; a <= kMaxAccepted; ++a) {
        if (d.accepted_answers[j][a] == response) return true;
    }
    return false;
}

// Wrong: an included item that does not credit the response.
bool Wrong(int e, int j) {
    // Excluded items never count as wrong, so they drop out of the wrong-answer lists even when
    // the response misses.
    return ds().item_included[j] == 1 && !Credited(e, j);
}

GradingScale ScaleOf(const GradeReportInputs& inputs) {
    // A given scale (the one the analysis graded with) wins over the data set's current flags
    // paired with the typed cut-offs.
    return inputs.scale ? *inputs.scale : GradingScaleOf(ds(), inputs.cutoff_texts);
}

void GradingScaleBlock(const GradingScale& scale, ReportLines& out) {
    const Array1<std::string, kGradeSlots>& c = scale.cutoff_texts;
    const std::string rule = "  " + Repeat('=', 31);
    out.push_back(rule);
    out.push_back("  GRADING SCALE (in Percentages):");
    out.push_back(rule);
    // The first true flag picks the lines; with no grading the block holds only its rules, its
    // title and the closing empty line.
    if (scale.pass_fail) {
        out.push_back("  Passing = " + c[1]);
    } else if (scale.five) {
        out.push_back("  A = " + c[1] + ",  B = " + c[4] + ",  C = " + c[7] + ",  D = " + c[10]);
    } else if (scale.twelve) {
        // Twelve grades take two lines: A to B- after nine extra spaces, then C+ to D-.
        out.push_back(Spaces(9) + "  A = " + c[1] + ", A- = " + c[2] + ", B+ = " + c[3] +
                      ", B = " + c[4] + ", B- = " + c[5]);
        out.push_back("  C+ = " + c[6] + ", C = " + c[7] + ", C- = " + c[8] + ", D+ = " + c[9] +
                      ", D = " + c[10] + ", D- = " + c[11]);
    }
    out.push_back("");
}

void KeyHeading(ReportLines& out) {
    if (CurrentEdition().outputs.grade_list_framed_key_heading) {
        const std::string rule = "  " + Repeat('=', 28);
        out.push_back(rule);
        out.push_back("  CORRECT ANSWERS (Item#-Key):");
        out.push_back(rule);
    } else {
        out.push_back("  CORRECT ANSWERS:");
        out.push_back("  ----------------");
    }
}

// The key entries of the included items, ten to a line; the last line may
// hold fewer. `entries` takes their number.
ReportLines KeyEntryLines(int& entries) {
    const DataSet& d = ds();
    entries = 0;
    ReportLines lines;
    std::string line;
    int on_line = 0;
    for (int j = 1; j <= d.num_items; ++j) {
        if (d.item_included[j] != 1) continue;
        // Each entry is "  #", the item number right-aligned to two places, "-" and the key: item
        // 7 with key 3 gives "  # 7-3".
        line += "  #" + RightAligned(j, 2) + "-" + FormatInt(d.item_key[j]);
        ++entries;
        // A line is flushed after ten entries, and entries counts them all, so callers get the
        // number of full lines as entries / 10.
        if (++on_line == 10) {
            lines.push_back(std::move(line));
            line.clear();
            on_line = 0;
        }
    }
    if (on_line > 0) lines.push_back(std::move(line));
    return lines;
}

const AlternativeAnswerRow& GridRow(const GradeReportInputs& inputs, int row) {
    static const AlternativeAnswerRow kEmpty{};
    // Rows beyond those passed read as an empty row, so num_alternative_items may exceed the grid
    // rows without indexing past them.
    return static_cast<std::size_t>(row) < inputs.alternative_rows.size()
               ? inputs.alternative_rows[static_cast<std::size_t>(row)]
               : kEmpty;
}

// An empty line, then the examinee's score line with the wrong answers, six
// to a line.
void ExamineeEntry(int e, ReportLines& out) {
    const DataSet& d = ds();
    const Case_Record& r = d.examinees[e];
    out.push_back("");
    // The padding keeps columns even: a raw score below 10 gets a leading space, and a percentage
    // below 10 gets a space after "=": 7 and 8.5 give " 7= 8.5%".
    std::string line = r.label + "  " + (r.raw_score < 10 ? " " : "") + FormatInt(r.raw_score) +
                       (r.percent_score < 10.0 ? "= " : "=") + ReportFixed(r.percent_score, 1) +
                       "%";
    int wrong = 0;
    for (int j = 1; j <= d.num_items; ++j) {
        if (!Wrong(e, j)) continue;
        // A new line starts before the 7th, 13th and later wrong answers; continuation lines are
        // indented label_length + 10 spaces.
        if (wrong > 0 && wrong % 6 == 0) {
            out.push_back(std::move(line));
            line = Spaces(d.label_length + 10);
        }
        line += "  #" + RightAligned(j, 2) + "-" + FormatInt(d.responses[e][j]);
        ++wrong;
    }
    out.push_back(std::move(line));
}

bool PrintsGrade(const GradingScale& scale) {
    // A grade is printed only when the data set asks for grades on reports and the scale grades at
    // all.
    return ds().print_grades_on_reports && !scale.none;
}

// The item table of one individual report.
class ItemTable {
public:
    // `saved`: the saved file's cells and headings (else those of the window).
    ItemTable(bool saved, int per_column) : saved_(saved), per_column_(per_column) {
        const OutputLayout& o = CurrentEdition().outputs;
        marks_ = o.report_item_marks;
        // The missing-data code is read only when marks are on; with marks off no cell is ever
        // marked excluded or missing.
        if (marks_) missing_code_ = StrToInt(ds().missing_data);
        // Wide marks add one space, and only in the window layout.
        const std::string pad = o.wide_report_item_marks && !saved_ ? " " : "";
        excluded_ = saved_ ? "   Excluded " : pad + "    Excluded ";
        missing_ = saved_ ? "    Missing " : pad + "     Missing ";
    }

    void Append(int e, ReportLines& out) const {
        const int n = ds().num_items;
        // Two columns only when items exceed per_column: with 70 items and 50 per column, rows 1
        // to 20 pair item r with r + 50, and rows 21 to 50 hold a left cell alone.
        const bool two_columns = n > per_column_;
        if (saved_) {
            out.push_back(two_columns ? " Item  Response  Answer    |    Item  Response  Answer  "
                                      : " Item  Response  Answer    ");
            out.push_back(two_columns ? "------ -------- --------   |   ------ -------- -------- "
                                      : "------ -------- --------   ");
        } else if (two_columns) {
            out.push_back("Item   Student  Correct    |   Item   Student  Correct  ");
            out.push_back("Number Response Response   |   Number Response Response ");
            out.push_back("------ -------- --------   |   ------ -------- -------- ");
        } else {
            out.push_back("Item   Student  Correct");
            out.push_back("Number Response Response");
            out.push_back("------ -------- --------");
        }
        if (!two_columns) {
            for (int j = 1; j <= n; ++j) out.push_back(Cell(e, j));
            return;
        }
        for (int r = 1; r <= n - per_column_; ++r) {
            std::string line = Cell(e, r);
            // The left cell is padded to 27 characters so the bar lines up; a longer cell is kept
            // whole.
            line.resize(std::max(line.size(), kLeftColumnWidth), ' ');
            out.push_back(line + "|   " + Cell(e, r + per_column_));
        }
        for (int r = n - per_column_ + 1; r <= per_column_; ++r) out.push_back(Cell(e, r));
    }

private:
    std::string Cell(int e, int j) const {
        const DataSet& d = ds();
        const bool credited = Credited(e, j);
        const int response = d.responses[e][j];
        const int key = d.item_key[j];
        // An excluded item shows the Excluded mark even when its response is the missing code,
        // because missing is tested only for included items.
        const bool excluded = marks_ && d.item_included[j] == 0;
        const bool missing = marks_ && !excluded && response == missing_code_;
        if (saved_) {
            // The saved layout right-aligns in fixed widths (4, 8, 9); the window layout uses
            // fixed runs of spaces instead.
            std::string cell = RightAligned(j, 4);
            if (excluded || missing) {
                cell += excluded ? excluded_ : missing_;
                // The key appears only when the response is not credited, so the answer column
                // stays blank for a credited item.
                if (!credited) cell += RightAligned(key, 5);
            } else {
                cell += RightAligned(response, 8);
                if (!credited) cell += RightAligned(key, 9);
            }
            return cell;
        }
        std::string cell = RightAligned(j, 3);
        if (excluded || missing) {
            cell += excluded ? excluded_ : missing_;
            if (!credited) cell += Spaces(4) + FormatInt(key);
        } else {
            cell += Spaces(8) + FormatInt(response);
            if (!credited) cell += Spaces(8) + FormatInt(key);
        }
        return cell;
    }

    bool saved_;
    int per_column_;
    bool marks_ = true;
    int missing_code_ = 0;
    std::string excluded_, missing_;
};

void ListHeading(int page, ReportLines& out) {
    out.push_back(ds().title);
    out.push_back(Repeat('~', 60));
    // Page 0, used by the viewed report, leaves the page number out of the title.
    out.push_back("Instructor List of Scores and Wrong Answers" +
                  (page > 0 ? " (page " + FormatInt(page) + ")" : std::string()));
    out.push_back(Repeat('~', 60));
}

void IndividualHeading(int e, const std::string& heading, ReportLines& out) {
    out.push_back(ds().title);
    out.push_back(Repeat('~', 60));
    out.push_back(heading + ds().examinees[e].label);
    out.push_back(Repeat('~', 60));
}

// The totals lines of the viewed reports.
void ViewedTotals(const Case_Record& r, const GradingScale& scale, ReportLines& out) {
    out.push_back("Total Number of Items Correct = " + FormatInt(r.raw_score));
    out.push_back("Percentage Correct            = " + ReportFixed(r.percent_score, 2) + "%");
    // Without a printed grade the third line is still pushed, empty, so the line count does not
    // change.
    out.push_back(PrintsGrade(scale) ? "Letter Grade                  = " + r.grade
                                     : std::string());
}

}  // namespace

void AppendSavedGradeReports(const GradeReportInputs& inputs, ReportLines& out) {
    const DataSet& d = ds();
    const GradingScale scale = ScaleOf(inputs);
    const OutputLayout& o = CurrentEdition().outputs;

    int page = 1;
    ListHeading(page, out);
    out.push_back("");
    if (o.grade_list_scale_block) GradingScaleBlock(scale, out);
    KeyHeading(out);
    // The count starts at 15 whichever heading blocks the edition printed; only key lines,
    // alternative rows and list entries add to it.
    int line_count = 15;

    // Each line of ten key entries counts; a shorter last line does not.
    int entries = 0;
    for (std::string& line : KeyEntryLines(entries)) out.push_back(std::move(line));
    // Only full lines of ten count: 25 entries fill three lines but add 2.
    line_count += entries / 10;
    out.push_back("");

    if (o.grade_list_alternatives && d.num_alternative_items > 0) {
        const std::string rule = "  " + Repeat('=', 28);
        out.push_back(rule);
        out.push_back("  ALTERNATIVE CORRECT ANSWERS:");
        out.push_back(rule);
        for (int row = 0; row < d.num_alternative_items; ++row) {
            const AlternativeAnswerRow& cells = GridRow(inputs, row);
            std::string line =
                "  Item #" + RightAligned(StrToInt(cells[0]), 2) + ", Correct Answers: ";
            for (std::size_t col = 2; col <= 10; ++col) {
                line += cells[col].empty() ? "  " : FormatInt(StrToInt(cells[col])) + " ";
            }
            out.push_back(std::move(line));
            ++line_count;
        }
    }

    out.push_back("");
    out.push_back(Repeat('*', 72));
    ++line_count;

    for (int e = 1; e <= d.num_examinees; ++e) {
        const std::size_t before = out.size();
        ExamineeEntry(e, out);
        line_count += static_cast<int>(out.size() - before);
        // The check follows the entry, so the entry that crosses 52 lines stays on the old page;
        // the new page counts its four heading lines.
        if (line_count > kLinesPerPage) {
            out.push_back(kPageBreak);
            ++page;
            ListHeading(page, out);
            line_count = 4;
        }
    }
    out.push_back(kPageBreak);

    report_items_per_column = o.report_items_per_column;
    // The viewed-layout option picks the window cells and headings; otherwise the saved ones are
    // used.
    const ItemTable table(!o.saved_report_viewed_layout, report_items_per_column);
    for (int e = 1; e <= d.num_examinees; ++e) {
        const Case_Record& r = d.examinees[e];
        IndividualHeading(e, o.saved_report_heading, out);
        if (o.saved_report_viewed_layout) {
            ViewedTotals(r, scale, out);
        } else {
            std::string totals = "Total Items Correct = " + FormatInt(r.raw_score) + " (" +
                                 ReportFixed(r.percent_score, 2) + "%) ";
            if (PrintsGrade(scale)) totals += "(Grade = " + r.grade;
            out.push_back(std::move(totals));
        }
        out.push_back(Repeat('*', 60));
        table.Append(e, out);
        out.push_back(Repeat('*', 60));
        // No page break after the last report, so the text ends with its closing rule.
        if (e < d.num_examinees) out.push_back(kPageBreak);
    }
}

ReportLines ViewedGradeReportLines(const GradeReportInputs& inputs) {
    const DataSet& d = ds();
    const GradingScale scale = ScaleOf(inputs);
    const OutputLayout& o = CurrentEdition().outputs;
    ReportLines out;

    ListHeading(0, out);
    out.push_back("");
    if (o.grade_list_scale_block) GradingScaleBlock(scale, out);
    KeyHeading(out);
    int entries = 0;
    for (std::string& line : KeyEntryLines(entries)) out.push_back(std::move(line));

    if (o.grade_list_alternatives && d.num_alternative_items > 0) {
        out.push_back("");
        out.push_back(Repeat('=', 28));
        out.push_back("ALTERNATIVE CORRECT ANSWERS:");
        out.push_back(Repeat('=', 28));
        for (int row = 0; row < d.num_alternative_items; ++row) {
            const AlternativeAnswerRow& cells = GridRow(inputs, row);
            // The viewed form copies the cell texts as typed; only the item number is padded, with
            // one space before numbers below 10.
            std::string line = (StrToInt(cells[0]) < 10 ? "Item # " : "Item #") + cells[0] +
                               "   Correct Answers: ";
            for (std::size_t col = 2; col <= 10; ++col) {
                line += cells[col].empty() ? "  " : cells[col] + " ";
            }
            out.push_back(std::move(line));
        }
    }

    out.push_back("");
    out.push_back(Repeat('*', 72));
    // The viewed list is not paged, so no lines are counted.
    for (int e = 1; e <= d.num_examinees; ++e) ExamineeEntry(e, out);

    view_items_per_column = o.report_items_per_column;
    const ItemTable table(false, view_items_per_column);
    for (int e = 1; e <= d.num_examinees; ++e) {
        // The break comes before each report, which also separates the list from the first one.
        out.push_back(kPageBreak);
        IndividualHeading(e, "Individual Grade Report for: ", out);
        ViewedTotals(d.examinees[e], scale, out);
        out.push_back(Repeat('*', 60));
        out.push_back("");
        table.Append(e, out);
        out.push_back(Repeat('*', 60));
    }
    return out;
}

}  // namespace qex
