// The tables of the data set sized for the largest test: rows come into being
// when first written, read as empty before, and a fresh program state gives
// back exactly the rows a test used.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataset/array1.h"
#include "dataset/grade_text.h"
#include "dataset/paged_array1.h"
#include "import_export_support.h"

namespace qex {
namespace {

struct Row {
    int number = 0;
    std::string label;
};

TEST(PagedArray1, RowsReadEmptyUntilWrittenAndStayWhereTheyAre) {
    PagedArray1<Row, 100, 8> table;
    // Reading never makes a row, on a table that may be written too: every
    // index from 0 to the capacity reads empty.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(0, table[i].number) << i;
        EXPECT_EQ("", table[i].label) << i;
    }
    EXPECT_EQ(0u, table.rows_made());

    // Writing row 9 makes its page (rows 8..15) only.
    const Row& blank_nine = table[9];
    Row& nine = table.write(9);
    nine = {9, "nine"};
    EXPECT_EQ(8u, table.rows_made());
    EXPECT_EQ(0, table[8].number);
    EXPECT_EQ(0, table[16].number);
    EXPECT_EQ(&nine, &table[9]);
    // What was read of the row before it was made stays the blank row.
    EXPECT_EQ(0, blank_nine.number);
    EXPECT_EQ(&blank_nine, &table[50]);

    // Rows made later elsewhere do not move it.
    for (int i = 1; i <= 100; ++i) table.write(i).number += 1000;
    EXPECT_EQ(&nine, &table[9]);
    EXPECT_EQ(&nine, &table.write(9));
    EXPECT_EQ(1009, nine.number);
    EXPECT_EQ("nine", nine.label);
    EXPECT_EQ(13u * 8u, table.rows_made());  // rows 0..103, in 13 pages of 8

    // A copy is a table of its own.
    PagedArray1<Row, 100, 8> copy = table;
    copy.write(9).label = "changed";
    EXPECT_EQ("nine", table[9].label);
    EXPECT_EQ(1009, copy[9].number);
    EXPECT_EQ(1000, copy[100].number);

    // Clearing empties every row and gives every page back.
    table.clear();
    EXPECT_EQ(0u, table.rows_made());
    EXPECT_EQ(0, table[9].number);
    EXPECT_EQ("", table[9].label);
    EXPECT_EQ("changed", copy[9].label);

    // Assigning a table replaces every row: those the other has not made
    // read empty again and are not made.
    PagedArray1<Row, 100, 8> other;
    other.write(20) = {20, "twenty"};
    copy = other;
    EXPECT_EQ(8u, copy.rows_made());
    EXPECT_EQ("twenty", copy[20].label);
    EXPECT_EQ(0, copy[9].number);
    copy = copy;
    EXPECT_EQ("twenty", copy[20].label);
}

// A row type whose copies fail once a budget is spent, as a page would when
// memory runs out half-way through copying a table.
struct Fragile {
    static inline int copies_left = -1;  // -1: no limit
    int value = 0;
    Fragile() = default;
    Fragile(const Fragile& o) = default;
    Fragile& operator=(const Fragile& o) {
        if (copies_left == 0) throw std::bad_alloc();
        if (copies_left > 0) --copies_left;
        value = o.value;
        return *this;
    }
};

TEST(PagedArray1, AnAssignmentThatFailsHalfWayLeavesTheTableAsItWas) {
    PagedArray1<Fragile, 20, 4> target, source;
    target.write(1).value = 1;
    target.write(18).value = 18;
    for (int i = 1; i <= 20; ++i) source.write(i).value = 100 + i;
    Fragile::copies_left = 10;  // fewer than the 24 rows of the source's pages
    EXPECT_THROW(target = source, std::bad_alloc);
    Fragile::copies_left = -1;
    EXPECT_EQ(8u, target.rows_made());
    EXPECT_EQ(1, target[1].value);
    EXPECT_EQ(18, target[18].value);
    EXPECT_EQ(0, target[2].value);
    target = source;
    EXPECT_EQ(120, target[20].value);
}

TEST(PagedArray1, IndexesOutsideTheCapacityThrowWithoutMakingRows) {
    PagedArray1<std::int8_t, 10, 4> table;
    for (int i : {-1, 11, 1 << 20}) {
        EXPECT_THROW(table[i], std::out_of_range) << i;
        EXPECT_THROW(table.write(i), std::out_of_range) << i;
    }
    EXPECT_EQ(0u, table.rows_made());
    EXPECT_NO_THROW(table.write(10) = 5);
    EXPECT_EQ(5, table[10]);
}

TEST(Array1, TheFirstItemsAreElementsOneOnAndNoMoreThanItHolds) {
    Array1<std::int8_t, 4> row;
    for (int i = 1; i <= 4; ++i) row[i] = static_cast<std::int8_t>(10 * i);
    const auto three = row.first(3);
    EXPECT_EQ((std::vector<std::int8_t>{10, 20, 30}),
              std::vector<std::int8_t>(three.begin(), three.end()));
    EXPECT_EQ(4u, row.first(4).size());
    EXPECT_TRUE(row.first(0).empty());
    EXPECT_TRUE(row.first(-2).empty());
    EXPECT_THROW(row.first(5), std::out_of_range);
}

TEST(GradeText, ReadsComparesAndJoinsAsItsText) {
    for (const char* text : {"", "F ", "A-", "1234567"}) {
        const GradeText g = std::string(text);
        EXPECT_EQ(std::string(text), g.str());
        EXPECT_EQ(std::strlen(text), g.size());
        EXPECT_TRUE(g == text);
        EXPECT_EQ(std::string("(Grade = ") + text, "(Grade = " + g);
        std::string line = "x";
        line += g;
        EXPECT_EQ(std::string("x") + text, line);
    }
    EXPECT_FALSE(GradeText("A ") == "A");
    EXPECT_FALSE(GradeText("A ") == "A-");
    GradeText g = "B+";
    g = std::string("C ");
    EXPECT_EQ("C ", g.str());
    // Longer than the capacity: refused, and the grade held stays.
    EXPECT_THROW(g = std::string("12345678"), std::length_error);
    EXPECT_EQ("C ", g.str());
}

// Rows made of each of the data set's tables sized for the largest test.
struct RowsMade {
    std::size_t responses, saved_responses, examinees, items;
    bool operator==(const RowsMade&) const = default;
};

RowsMade RowsMadeNow() {
    const DataSet& d = ds();
    return {d.responses.rows_made(), d.saved_responses.rows_made(), d.examinees.rows_made(),
            d.items.rows_made()};
}

void PrintTo(const RowsMade& r, std::ostream* os) {
    *os << "responses " << r.responses << ", saved " << r.saved_responses << ", examinees "
        << r.examinees << ", items " << r.items;
}

class DataSetStorage : public testing_support::ProgramInScratchFolder {};

TEST_F(DataSetStorage, StartUpMakesNoRowsAndAnalysisOnlyTheRowsOfItsData) {
    // Started with every window: nothing is held, nothing is made.
    EXPECT_EQ((RowsMade{0, 0, 0, 0}), RowsMadeNow());
    // Reading every row of every table, as a loop up to the capacity would,
    // makes none either.
    DataSet& d = ds();
    long long sum = 0;
    for (int e = 0; e <= kMaxExaminees; ++e) {
        sum += d.examinees[e].raw_score + static_cast<long long>(d.examinees[e].label.size());
        sum += d.responses[e][kMaxItems] + d.saved_responses[e][1];
    }
    for (int i = 0; i <= kMaxItems; ++i) sum += d.items[i].num_options;
    EXPECT_EQ(0, sum);
    EXPECT_EQ((RowsMade{0, 0, 0, 0}), RowsMadeNow());

    // Four examinees and three items analysed: the first page of each table
    // the data use (examinees 0..63, items 0..7); the saved copies stay unmade.
    Editor().txt_title.SetText("Quiz");
    Fill("4", "3", "2", "123", "333", "YNY", {"AA123", "BB120", "CC200", "DD103"});
    ASSERT_TRUE(Validate());
    Run([&] { Main().btn_analyzeClick(); });
    ASSERT_EQ(std::vector<std::string>{}, backend.TakeMessages());
    EXPECT_EQ(2, ds().examinees[1].raw_score);  // AA: items 1 and 3 right
    EXPECT_EQ("DD", ds().examinees[4].label);
    EXPECT_EQ((RowsMade{64, 0, 64, 8}), RowsMadeNow());

    // A fresh program state gives them back and reads empty again.
    StartProgram(EditionFor(EditionId::QEX));
    EXPECT_EQ((RowsMade{0, 0, 0, 0}), RowsMadeNow());
    EXPECT_EQ("", ds().examinees[4].label);
    EXPECT_EQ(0, ds().examinees[1].raw_score);
    EXPECT_EQ(0, ds().responses[1][1]);
    EXPECT_EQ(0, ds().items[1].number);
}

}  // namespace
}  // namespace qex
