#pragma once

// The data file of edition 3.3.0: the same principle as the QEX data file
// (16-character keys, values from character 17, CR LF) with older keys, no
// group percentages, no alternative answers and no cognitive levels (that
// edition has two fixed ones). Its table block is optional and carries only
// the content areas and one "NN,area,level" line per item. The 3.3.0 program
// reads and writes only this layout; the newer programs read it through
// "Open QEX v3.3.0 File".

#include <optional>
#include <string>
#include <vector>

#include "datafiles/qex_file.h"

namespace qex {

// Content areas of the older table window, and the length of their names there.
inline constexpr int kOldTableMaxAreas = 4;
inline constexpr std::size_t kOldTableNameLength = 20;

// One table block: the area names (their number is the "#Content Areas"
// count) and, when the file has at least one item, one classification per
// item. The writer writes a block only when there is at least one area.
struct Qex330TableRound {
    std::vector<std::string> content_area_names;
    std::vector<ItemClassification> classifications;

    bool operator==(const Qex330TableRound& o) const {
        return content_area_names == o.content_area_names &&
               SameClassifications(classifications, o.classifications);
    }
};

struct Qex330File : DataFileCommon {
    std::vector<Qex330TableRound> rounds;
};

// The most items the layout carries: its table item lines number them in two
// digits.
inline constexpr int kQex330MaxItems = 99;

// What a save changes so that the file opens again, in this program and in
// the older ones, with every line it holds. Their readers take "# Examinees"
// as the number of lines to read (dropping the empty ones among them) and
// "# Items" as the number of table item lines, and end the load at a count
// that is no number; the layout has nowhere else to record either count.
struct Qex330Adjustments {
    int data_lines = 0;            // data lines written
    int items = 0;                 // the number of items written
    int empty_lines_left_out = 0;  // empty data-window lines not written
    // The typed texts that the written counts replaced.
    std::optional<std::string> examinees_replaced, items_replaced;

    bool operator==(const Qex330Adjustments&) const = default;
};

// Makes `f` read back whole: the empty data lines are left out; "# Examinees"
// becomes the number of data lines unless its text already reads as that
// number; "# Items" becomes `fallback_items` (held to 0..kQex330MaxItems)
// when its text is no count within 0..kQex330MaxItems; and every table block
// gets as many item lines as "# Items" then says (cut, or filled with
// unclassified items). Texts that read back as written are kept as typed.
Qex330Adjustments FitQex330FileForReading(Qex330File& f, int fallback_items);

// The file's bytes, every line ended by CR LF. Item lines carry the item
// number in two digits ("07,2,1"). The lines are written as they are: a file
// that FitQex330FileForReading has not fitted may not read back whole.
std::string FormatQex330File(const Qex330File& f);

// Reads the file by position; the area and level of an item line are its 4th
// and 6th characters (0 when missing or no digit). Throws DataFileError when
// the file is damaged, as ParseQexFile does.
Qex330File ParseQex330File(const std::string& bytes, const DataFileLimits& limits = {});

}  // namespace qex
