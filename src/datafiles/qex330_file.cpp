/*
 * Reads, repairs and writes the qex330 data file. The file holds a header, the data lines, a
 * grading block, and any number of content-area table rounds. ParseQex330File reads the common
 * head, then the data lines and grading, then rounds until the input ends. FitQex330FileForReading
 * makes the header counts agree with the data lines and resizes every round to the item count. It
 * reports each text it replaced. FormatQex330File writes the same order back, with CR LF line
 * ends.
 */
#include "datafiles/qex330_file.h"

#include <algorithm>

#include "base/text_convert.h"
#include "base/utf8_text.h"

namespace qex {

namespace {

// The order matches the header array in FormatQex330File, and the sixth key ("Not reached") has no
// field there.
const char* const kHeaderKeys[] = {
    "Title =         ", "Comments =      ", "# Examinees =   ", "# Items =       ",
    "Missing Data =  ", "Not reached =   ", "Label Length =  ", "Answer Key =    ",
    "# Options =     ", "Item Analyzed = ",
};
const GradingKeys kGradingKeys{
    "# Grades =      ",
    "Pass =          ",
    {"A =             ", "B =             ", "C =             ", "D =             "},
    {"A  =            ", "A- =            ", "B+ =            ", "B  =            ",
     "B- =            ", "C+ =            ", "C  =            ", "C- =            ",
     "D+ =            ", "D  =            ", "D- =            "}};

const char* const kContentAreasKey = "#Content Areas= ";

// The character at position pos (counted in characters from 1) as a one-digit
// value, 0 otherwise.
int DigitAt(const std::string& line, std::size_t pos) {
    // A character that is not a digit gives a negative value, which becomes 0.
    return std::max(utf8::DigitAt(line, pos), 0);
}

}  // namespace

Qex330Adjustments FitQex330FileForReading(Qex330File& f, int fallback_items) {
    Qex330Adjustments a;
    // remove_if moves the non-empty lines to the front, so the distance from `empty` to the end is
    // the number of blank lines dropped.
    const auto empty = std::remove_if(f.data_lines.begin(), f.data_lines.end(),
                                      [](const std::string& l) { return l.empty(); });
    a.empty_lines_left_out = static_cast<int>(f.data_lines.end() - empty);
    f.data_lines.erase(empty, f.data_lines.end());
    a.data_lines = static_cast<int>(f.data_lines.size());

    // A count that is not an integer, or that differs from the lines actually present, is replaced
    // by the line count; the old text is kept for the report.
    if (TryStrToInt(f.examinees) != a.data_lines) {
        a.examinees_replaced = f.examinees;
        f.examinees = std::to_string(a.data_lines);
    }

    const auto typed = TryStrToInt(f.items);
    // A typed count outside 0..kQex330MaxItems gives way to the clamped fallback, so a fallback of
    // -3 gives 0 items.
    if (typed && *typed >= 0 && *typed <= kQex330MaxItems) {
        a.items = *typed;
    } else {
        a.items = std::clamp(fallback_items, 0, kQex330MaxItems);
        a.items_replaced = f.items;
        f.items = std::to_string(a.items);
    }
    for (Qex330TableRound& t : f.rounds) {
        // New entries get area and level 0, and entries beyond the item count are dropped.
        t.classifications.resize(static_cast<std::size_t>(a.items), ItemClassification{0, 0});
    }
    return a;
}

std::string FormatQex330File(const Qex330File& f) {
    std::string out;
    auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    const std::string* const header[] = {
        &f.title, &f.comments,     &f.examinees,  &f.items,   &f.missing_data,
        nullptr,  &f.label_length, &f.answer_key, &f.options, &f.include};
    for (std::size_t i = 0; i < std::size(header); ++i) {
        // The field with no member (nullptr) is written as "x".
        line(std::string(kHeaderKeys[i]) + (header[i] != nullptr ? *header[i] : "x"));
    }
    for (const std::string& d : f.data_lines) line(d);

    out += FormatGradingBlock(f.grading, kGradingKeys);

    for (const Qex330TableRound& t : f.rounds) {
        line(kContentAreasKey + std::to_string(t.content_area_names.size()));
        for (std::size_t i = 0; i < t.content_area_names.size(); ++i) {
            line("Content Area " + std::to_string(i + 1) + "= " + t.content_area_names[i]);
        }
        for (std::size_t j = 0; j < t.classifications.size(); ++j) {
            const ItemClassification& c = t.classifications[j];
            // One line per item: the table item number, then the content area, then the cognitive
            // level, separated by commas.
            line(TableItemNumber(static_cast<int>(j + 1)) + "," + std::to_string(c.content_area) +
                 "," + std::to_string(c.cognitive_level));
        }
    }
    return out;
}

Qex330File ParseQex330File(const std::string& bytes, const DataFileLimits& limits) {
    DataFileReader r(bytes);
    Qex330File f;
    ReadCommonHead(r, limits, f);

    ReadDataLinesAndGrading(r, f);

    // Rounds repeat until the input ends; each round starts with its area count, bounded by
    // limits.max_content_areas.
    while (r.HasMore()) {
        Qex330TableRound t;
        const int areas = r.Count("the number of content areas", 0, limits.max_content_areas);
        for (int i = 1; i <= areas; ++i) {
            t.content_area_names.push_back(
                r.Value("the name of content area " + std::to_string(i)));
        }
        for (int j = 1; j <= f.num_items; ++j) {
            const std::string& l = r.Line("the table line of item " + std::to_string(j));
            // Only single digits at character positions 4 and 6 are read; anything else there
            // reads as 0.
            t.classifications.push_back({DigitAt(l, 4), DigitAt(l, 6)});
        }
        f.rounds.push_back(std::move(t));
    }
    return f;
}

}  // namespace qex
