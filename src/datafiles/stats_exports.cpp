/*
 * Builds the lines of the exports from the data set returned by ds(): the item statistics CSV, the
 * 0/1 data header and rows, and the two files of the alt export. The file-name helpers add a
 * suffix to a base name or fall back to a fixed name. No builder writes a file; each returns or
 * appends lines for the caller.
 */
#include "datafiles/stats_exports.h"

#include <cmath>
#include <utility>

#include "analysis/analysis_results.h"
#include "base/number_format.h"
#include "base/text_to_number.h"
#include "dataset/data_set.h"

namespace qex {

// "exam" gives "exam_item_stats.txt"; an empty base gives "item_stats.txt".
std::string ItemStatisticsFileName(const std::string& base) {
    return base.empty() ? std::string("item_stats.txt") : base + "_item_stats.txt";
}

std::string RightWrongFileName(const std::string& base) {
    // Note the different order of parts: "exam" gives "exam_01_data.txt", the fixed name
    // "data_01.txt".
    return base.empty() ? std::string("data_01.txt") : base + "_01_data.txt";
}

std::string AltBaseName(const std::string& base) {
    return base.empty() ? std::string("alt") : base + "_alt";
}

std::vector<std::string> ItemStatisticsLines(int significant_digits) {
    const DataSet& d = ds();
    // A significant_digits of zero or less means three fixed decimals.
    auto number = [significant_digits](double v) {
        return significant_digits > 0 ? FormatSignificant(v, significant_digits, 3)
                                      : FormatFixed(v, 3);
    };
    std::vector<std::string> out{
        "item,correct,diff,pbis,biserial,pbis_del,discrim,high,low,kr20_del,mean_del,sd_del,"
        "sem_del"};
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        // Excluded items get no line, so the file holds one line per included item after the
        // header.
        if (item.included != 1) continue;
        // The standard deviation of the scores without the item, taken as the
        // report of the analysis takes it.
        const double sd =
            static_cast<double>(std::sqrt(static_cast<long double>(item.variance_if_deleted)));
        std::string line = FormatInt(item.number) + "," + FormatInt(item.num_correct);
        // A statistic the data leave undefined is an empty field; the
        // point-biserials keep their mark, 9.000, and so does the biserial of
        // an item everybody answered correctly its 0.000.
        const unsigned u = item.undefined;
        // The order must match the header after item and correct: these 11 fields plus those 2
        // make the 13 columns.
        const std::pair<double, bool> fields[] = {
            {item.difficulty, false},
            {item.point_biserial, false},
            {item.biserial, BiserialUndefined(item) && item.difficulty != 1.0},
            {item.corrected_point_biserial, false},
            {item.discrimination, (u & kDiscriminationUndefined) != 0},
            {item.high_proportion, (u & kHighProportionUndefined) != 0},
            {item.low_proportion, (u & kLowProportionUndefined) != 0},
            {item.kr20_if_deleted, (u & kKr20IfDeletedUndefined) != 0},
            {item.mean_if_deleted, false},
            {sd, false},
            {item.sem_if_deleted, (u & kSemIfDeletedUndefined) != 0}};
        // An undefined field still gets its comma, so later columns stay aligned.
        for (const auto& [v, undefined] : fields) line += "," + (undefined ? "" : number(v));
        out.push_back(std::move(line));
    }
    return out;
}

std::string RightWrongHeader(int num_items) {
    std::string line = "Examinee";
    // Numbers below 10 get a leading zero: 7 gives Item07, 10 gives Item10.
    for (int j = 1; j <= num_items; ++j) line += (j < 10 ? ",Item0" : ",Item") + FormatInt(j);
    return line;
}

std::vector<std::string> RightWrongRows() {
    const DataSet& d = ds();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(d.num_examinees));
    for (int e = 1; e <= d.num_examinees; ++e) {
        std::string line = d.examinees[e].label;
        const ResponseRow& row = d.responses[e];
        for (int j = 1; j <= d.num_items; ++j) line += "," + FormatInt(row[j]);
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<std::string> AltDataLines(const AltEditorTexts& texts, bool every_item_included) {
    const DataSet& d = ds();
    std::vector<std::string> out;
    // An item count below 100 gets one leading zero: 75 items and label length 15 give "075
    // <missing> x 15".
    out.push_back((d.num_items < 100 ? "0" : "") + FormatInt(d.num_items) + " " +
                  texts.missing_data + " x " + FormatInt(d.label_length));
    out.push_back(texts.answer_key);
    out.push_back(texts.options);
    std::string include;
    for (int j = 1; j <= d.num_items; ++j) {
        // `every_item_included` writes Y for each item, whatever the include flags say.
        include += every_item_included || d.item_included[j] == 1 ? 'Y' : 'N';
    }
    out.push_back(std::move(include));
    out.insert(out.end(), texts.data_lines.begin(), texts.data_lines.end());
    return out;
}

void AppendAltAnswerLines(const std::vector<AltGridRow>& rows, std::vector<std::string>& out) {
    out.push_back(kAltAnswersHeader);
    for (const AltGridRow& row : rows) {
        // StrToInt may throw here, leaving the lines already appended in `out`. Cell 1 of a row is
        // never read.
        const int item = StrToInt(row[0]);
        // Item numbers are right-aligned in three columns: 7 gives " 07", 42 gives " 42", 100
        // gives "100".
        std::string line = (item < 10 ? " 0" : (item < 100 ? " " : "")) + FormatInt(item) + "  ";
        // The key has no leading blank; each further answer is preceded by one.
        if (!row[2].empty()) line += FormatInt(StrToInt(row[2]));
        for (std::size_t col = 3; col <= 10; ++col) {
            if (!row[col].empty()) line += " " + FormatInt(StrToInt(row[col]));
        }
        out.push_back(std::move(line));
    }
}

}  // namespace qex
