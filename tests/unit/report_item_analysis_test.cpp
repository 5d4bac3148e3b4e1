// The item and test analysis section: split halves with their Spearman-Brown
// corrections, ranges, test-length prophecies and the additional item
// analysis, on values set by hand.

#include "kr20_fixture.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using ItemAndTestAnalysis = ReportTest;

// Runs only the item and test analysis writer, passing a single placeholder pane line. Expected
// output can then match that placeholder verbatim; in a whole section it lands at index 8, after
// the title block and banners.
ReportLines Section() {
    ReportLines out;
    WriteItemAndTestAnalysis({"<quick item pane>"}, out);
    return out;
}

// Returns up to `count` lines starting at the first line equal to `first`, clipped at the end of
// the report. If the line is missing, EXPECT_NE records a failure naming it, and an empty vector
// comes back so the caller's comparison fails instead of reading past end.
std::vector<std::string> LinesAfter(const ReportLines& out, const std::string& first, int count) {
    auto it = std::find(out.begin(), out.end(), first);
    EXPECT_NE(it, out.end()) << first;
    if (it == out.end()) return {};
    return std::vector<std::string>(it, std::min(it + count, out.end()));
}

// Three items whose statistics are set by hand, k = 3 of n = 4 (item 4
// excluded), KR-20 0.75.
void ThreeItems() {
    // Four items with item 4 excluded leave three rows in the additional item table and make the
    // exclusion footer read "4".
    SetItems(4);
    Exclude(4);
    DataSet& d = ds();
    d.title = "Quiz";
    d.comments = "Hand values";
    AnalysisResults& r = ar();
    // 0.75 is also the KR-20 that each item's "if deleted" value is compared with. Item 1's 0.8 is
    // above it and gets the "+", while 0.7 and -0.0003 do not.
    SetKr20(3, 0.75);
    // The plain figures print rounded (0.5222 as 0.522), but the Spearman-Brown value 0.686 is
    // computed from the unrounded 0.5222.
    r.split_half_first_second = 0.6;
    r.split_half_odd_even = 0.5222;
    // One row per item, in the order the loop copies the fields. The variances are squares so the
    // SD column reads cleanly: 16 -> 4.000, 110.25 -> 10.500, 2.25 -> 1.500.
    struct Values {
        double diff, disc, pbis, bis, mean, var, kr20, sem, cpbis, cbis;
    };
    // Item 2 has difficulty 1.0, so both its biserial columns print ***** even though 0.0 is
    // stored. Its 9.0 point-biserials are the mark for "no value": 9.0 is kept out of the
    // point-biserial maximum (0.310) and prints ***** in the older layout.
    const Values v[] = {
        {0.8, 0.125, 0.31, 0.45, 12.5, 16.0, 0.8, 1.5, 0.22, -0.1},
        {1.0, 0.0, 9.0, 0.0, 9.25, 110.25, 0.7, 10.25, 9.0, 0.0},
        {0.3, -0.125, -0.05, 0.6, 13.0, 2.25, -0.0003, 0.75, -0.2, 0.35},
    };
    // Items are numbered from 1 while the table is indexed from 0, hence v[j - 1].
    for (int j = 1; j <= 3; ++j) {
        // write(j) yields a reference, so the assignments below change the item held by the data
        // set, not a copy.
        Item_Record& item = d.items.write(j);
        const Values& x = v[j - 1];
        item.difficulty = x.diff;
        item.discrimination = x.disc;
        item.point_biserial = x.pbis;
        item.biserial = x.bis;
        item.mean_if_deleted = x.mean;
        item.variance_if_deleted = x.var;
        item.kr20_if_deleted = x.kr20;
        item.sem_if_deleted = x.sem;
        item.corrected_point_biserial = x.cpbis;
        item.corrected_biserial = x.cbis;
    }
}

// The ranges follow from the table: difficulty 0.3 to 1.0, discrimination -0.125 to 0.125, and
// point-biserial -0.05 to 0.31, where item 2's 9.0 mark is not taken as the maximum.
TEST_F(ItemAndTestAnalysis, WholeSectionOnHandValues) {
    ThreeItems();
    ExpectLines({"", "\f", "TITLE:   Quiz", "COMMENT: Hand values", std::string(75, '*'),
                 "Item and Test Analysis", std::string(75, '*'), "", "<quick item pane>",
                 // 2 x 0.6 / 1.6 = 0.75; 2 x 0.5222 / 1.5222 = 0.68611
                 "Split-Half (1st/ 2nd) Reliability = 0.600 (with Spearman-Brown = 0.750)",
                 "Split-Half (Odd/Even) Reliability = 0.522 (with Spearman-Brown = 0.686)", "",
                 "Minimum Item Diff.   =  0.300, Maximum Item Diff.   = 1.000",
                 "Minimum Disc. Index  = -0.125, Maximum Disc. Index  = 0.125",
                 "Minimum Pt. Biserial = -0.050, Maximum Pt. Biserial = 0.310", "",
                 // 0.8 x 0.25 / (0.2 x 0.75) = 1.333, 3 x 1.333 = 4;
                 // 0.9 x 0.25 / (0.1 x 0.75) = 3, 9 items
                 "To obtain a KR-20 Reliability of .80, the test must be 1.33 times longer,",
                 "  for a total of 4 items of similar quality to those in the test now.", "",
                 "To obtain a KR-20 Reliability of .90, the test must be 3.00 times longer,",
                 "  for a total of 9 items of similar quality to those in the test now.", "",
                 std::string(75, '*'), "Additional Item Analysis", std::string(75, '*'), "",
                 "         Scale Mean  Scale SD  KR20     SEM                Adjusted",
                 "         if Item     if Item   if Item  if Item  Biserial  Biserial",
                 "Item     Deleted     Deleted   Deleted  Deleted  Correl.   Correl. ",
                 "-------  ----------  --------  -------  -------  --------  --------",
                 "Item 01    12.500      4.000    0.800+   1.500     0.450    -0.100",
                 "Item 02     9.250     10.500    0.700   10.250     *****     *****",
                 // -0.0003 is below -0.0001: the shorter prefix, printed 0.000.
                 "Item 03    13.000      1.500   0.000    0.750     0.600     0.350",
                 std::string(74, '='), "Items Excluded from Analysis:  4", std::string(74, '='),
                 "+ indicates that KR20 (0.750) improves if the item is removed", "",
                 // Item 2 (everybody correct) is left out: (0.45 + 0.6) / 2.
                 "Mean Biserial Correlation = 0.525", "Minimum Biserial Corr.    = 0.450",
                 "Maximum Biserial Corr.    = 0.600", ""},
                Section());
    // These checks read the results record after Section() has run. They confirm the writer stores
    // the values it prints, not only the text.
    EXPECT_DOUBLE_EQ(0.75, rr().spearman_brown_first_second);
    EXPECT_EQ(4, rr().items_needed_80);
    EXPECT_EQ(9, rr().items_needed_90);
    EXPECT_DOUBLE_EQ(0.525, rr().mean_biserial);
}

// Each case fixes k and KR-20 and checks the six lines that start at the .80 sentence. The factor
// is target x (1 - r) / ((1 - target) x r): r = 0.5 gives 0.8 x 0.5 / (0.2 x 0.5) = 4 and 0.9 x
// 0.5 / (0.1 x 0.5) = 9, so 40 items become 160 and 360. Factors above 1 print "longer"; 1 or
// below, including negatives, print "as long".
TEST_F(ItemAndTestAnalysis, TestLengthProphecies) {
    SetItems(40);
    struct Case {
        double kr20;
        int k;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0.5,
         40,
         {"To obtain a KR-20 Reliability of .80, the test must be 4.00 times longer,",
          "  for a total of 160 items of similar quality to those in the test now.", "",
          "To obtain a KR-20 Reliability of .90, the test must be 9.00 times longer,",
          "  for a total of 360 items of similar quality to those in the test now.", ""}},
        // 0.12 / 0.17 = 0.7059 (14.1 items); 0.135 / 0.085 = 1.5882 (31.8)
        {0.85,
         20,
         {"To obtain a KR-20 Reliability of .80, the test must be 0.71 times as long,",
          "  for a total of 14 items of similar quality to those in the test now.", "",
          "To obtain a KR-20 Reliability of .90, the test must be 1.59 times longer,",
          "  for a total of 32 items of similar quality to those in the test now.", ""}},
        // Exactly the target: a factor of 1 is "as long"; 10 x 2.25 = 22.5
        // (or just below it) goes to the even 22.
        {0.8,
         10,
         {"To obtain a KR-20 Reliability of .80, the test must be 1.00 times as long,",
          "  for a total of 10 items of similar quality to those in the test now.", "",
          "To obtain a KR-20 Reliability of .90, the test must be 2.25 times longer,",
          "  for a total of 22 items of similar quality to those in the test now.", ""}},
        // 0.8 x 1.25 / (0.2 x -0.25) = -20; 0.9 x 1.25 / (0.1 x -0.25) = -45
        {-0.25,
         10,
         {"To obtain a KR-20 Reliability of .80, the test must be -20.00 times as long,",
          "  for a total of -200 items of similar quality to those in the test now.", "",
          "To obtain a KR-20 Reliability of .90, the test must be -45.00 times as long,",
          "  for a total of -450 items of similar quality to those in the test now.", ""}},
        // KR-20 of exactly 0: no length is enough, said in words.
        {0.0,
         10,
         {"To obtain a KR-20 Reliability of .80, the test length cannot be estimated",
          "  because KR-20 is 0.000.", "",
          "To obtain a KR-20 Reliability of .90, the test length cannot be estimated",
          "  because KR-20 is 0.000.", ""}},
    };
    for (const Case& c : cases) {
        SetKr20(c.k, c.kr20);
        // Keeps the data set's included-item count equal to the k given to SetKr20, so the totals
        // are k times the factor (20 x 0.7059 -> 14).
        ds().num_included_items = c.k;
        // Failures inside the loop are tagged with the case's KR-20 value.
        SCOPED_TRACE(c.kr20);
        // The anchor is the case's own first expected line. A wrong first sentence therefore
        // already fails inside LinesAfter.
        ExpectLines(c.lines, LinesAfter(Section(), c.lines[0], 6));
    }
}

// A factor that is an exact half is rounded away from zero, from the fraction
// KR-20 makes (checked with python3 fractions): KR-20 = -32/103 on 8 items
// gives 4 x (1 - KR-20) / KR-20 = -16.875 and 9 x ... = -37.96875; KR-20 =
// 32/37 on 40 items gives 0.625 for .80.
TEST_F(ItemAndTestAnalysis, LengthFactorsAtExactHalves) {
    // KR-20 is given as the exact fraction -32/103 so the factor is exactly -16.875. It prints
    // -16.88 (the half goes away from zero), and 8 x -16.875 = -135 items. For .90, 8 x -37.96875
    // = -303.75 rounds to -304.
    SetItems(40);
    ds().num_included_items = 8;
    SetKr20(8, -32, 103);
    ExpectLines({"To obtain a KR-20 Reliability of .80, the test must be -16.88 times as long,",
                 "  for a total of -135 items of similar quality to those in the test now.", "",
                 "To obtain a KR-20 Reliability of .90, the test must be -37.97 times as long,",
                 "  for a total of -304 items of similar quality to those in the test now."},
                LinesAfter(Section(),
                           "To obtain a KR-20 Reliability of .80, the test must be -16.88 times "
                           "as long,",
                           5));
    // Second case: 40 items at KR-20 32/37 give a factor of 0.625, printed 0.63, and 40 x 0.625 =
    // 25 items.
    ds().num_included_items = 40;
    SetKr20(40, 32, 37);
    ExpectLines({"To obtain a KR-20 Reliability of .80, the test must be 0.63 times as long,",
                 "  for a total of 25 items of similar quality to those in the test now."},
                LinesAfter(Section(),
                           "To obtain a KR-20 Reliability of .80, the test must be 0.63 times as "
                           "long,",
                           2));
}

// Two classes whose test lengths are exact halves (checked with python3
// fractions). 10 examinees on 39 items, key all 1: the sum of the item
// variances is 900/100 and the score variance 1476/100, so KR-20 is
// 39/38 x (1 - 900/1476) = 312/779 and 39 x 0.8 (1 - KR-20) / (0.2 KR-20)
// is 467/2 = 233.5 exactly, 234 to the even; for .90 it is 525.375. The
// floating-point product lands a hair below 233.5 and would give 233.
const std::vector<std::string> kThirtyNineItems = {
    "112111112112111112111121121111121111122", "221121222111221122212121122221211111211",
    "212111221111211111121121112222222221111", "222212221111212212122211221222211221121",
    "121121212122222112212121221121112222221", "121212112112121121122211121211121122222",
    "112211211211122211112222212122212212121", "112212212111221211211122112211121122111",
    "111111212222221211111122121112121111212", "111212111222221222211111222112212211122",
};
// 12 examinees on 45 items: KR-20 270/341; the .90 length 45 x 2.36667 is
// 213/2 = 106.5 exactly, 106 to the even (a hair above, it would give 107);
// the .80 length is 142/3 = 47.33.
const std::vector<std::string> kFortyFiveItems = {
    "222221121122112121222222122212221112122221122",
    "212222122122212211211212221211122221221212111",
    "212122111222222211221221112222222112112121111",
    "121112112212222212211112221122112222121111122",
    "111211111111111111111211221211112111111211111",
    "111211211112111221121221111122112111122222222",
    "211111212211211121211111111211111111111211221",
    "121222112111111111221122221211212121221221122",
    "121121112212121111221211112121111211112121211",
    "111211112112211222221211111222122222122211111",
    "211211121121112111211121111221112211112211122",
    "212112222111121112111111111111112111111111121",
};

// Uses computed rather than hand-set statistics: real responses are scored, so KR-20 is the exact
// fraction from the comment above. The same checks run under each of the three editions.
TEST_F(ItemAndTestAnalysis, ExactHalvesOfTheItemsNeededGoToTheEvenNeighbour) {
    struct Case {
        const std::vector<std::string>* rows;
        int items_80, items_90;
        std::vector<std::string> lines;  // after the edition's prefix
    };
    const Case cases[] = {
        {&kThirtyNineItems,
         234,
         525,
         {".80, the test must be 5.99 times longer,",
          "  for a total of 234 items of similar quality to those in the test now.", "",
          ".90, the test must be 13.47 times longer,",
          "  for a total of 525 items of similar quality to those in the test now.", ""}},
        {&kFortyFiveItems,
         47,
         106,
         {".80, the test must be 1.05 times longer,",
          "  for a total of 47 items of similar quality to those in the test now.", "",
          ".90, the test must be 2.37 times longer,",
          "  for a total of 106 items of similar quality to those in the test now.", ""}},
    };
    for (EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        SelectEdition(id);
        // The sentence opening differs by edition ("To obtain a Reliability of" in QEX425), so
        // expectations hold only the text after the prefix. Indices 0 and 3 are the two sentences
        // that begin with it.
        const std::string prefix = CurrentEdition().report.prophecy_prefix;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.rows->front().size() << " items, edition " << static_cast<int>(id));
            // The key is '1' repeated once per item (39 or 45), and the rows use only the symbols
            // 1 and 2.
            LoadResponses(*c.rows, std::string(c.rows->front().size(), '1'), 2);
            // The full analysis runs and the prophecy lines are looked up in its full results
            // text, not in a section written alone.
            const ReportText text = AnalyseAndReport();
            std::vector<std::string> expected = c.lines;
            expected[0] = prefix + expected[0];
            expected[3] = prefix + expected[3];
            ExpectLines(expected, LinesAfter(text.full_results, expected[0], 6));
            // The stored counts must equal the printed ones, including the tie cases 233.5 -> 234
            // and 106.5 -> 106.
            EXPECT_EQ(c.items_80, rr().items_needed_80);
            EXPECT_EQ(c.items_90, rr().items_needed_90);
        }
    }
}

TEST_F(ItemAndTestAnalysis, SpearmanBrownOfMinusOneIsUndefined) {
    SetItems(2);
    SetKr20(2, 0.5);
    ar().split_half_first_second = -1.0;
    ar().split_half_odd_even = 0.0;
    const ReportLines out = Section();
    EXPECT_EQ("Split-Half (1st/ 2nd) Reliability = -1.000 (with Spearman-Brown = undefined)",
              out[9]);
    EXPECT_EQ("Split-Half (Odd/Even) Reliability = 0.000 (with Spearman-Brown = 0.000)", out[10]);
}

TEST_F(ItemAndTestAnalysis, RangesStartAtOneAndZero) {
    SetItems(2);
    SetKr20(2, 0.5);
    for (int j = 1; j <= 2; ++j) {
        ds().items.write(j).difficulty = 1.0;
        ds().items.write(j).discrimination = -0.25 * j;
        ds().items.write(j).point_biserial = 9.0;
    }
    // Every discrimination negative: the maximum stays 0.000; every
    // point-biserial the 9.0 mark: no item has one, so the range is undefined.
    ExpectLines(
        {"Minimum Item Diff.   =  1.000, Maximum Item Diff.   = 1.000",
         "Minimum Disc. Index  = -0.500, Maximum Disc. Index  = 0.000",
         "Minimum Pt. Biserial =  *****, Maximum Pt. Biserial = *****"},
        LinesAfter(Section(), "Minimum Item Diff.   =  1.000, Maximum Item Diff.   = 1.000", 3));
}

// QEX425 has no split-half lines: a blank line and the difficulty range follow the pane directly
// at indices 9 and 10, and the prophecy sentences drop "KR-20".
TEST_F(ItemAndTestAnalysis, OlderPrograms) {
    ThreeItems();
    SelectEdition(EditionId::QEX425);
    ReportLines out = Section();
    EXPECT_EQ("<quick item pane>", out[8]);
    EXPECT_EQ("", out[9]);
    EXPECT_EQ("Minimum Item Diff.   =  0.300, Maximum Item Diff.   = 1.000", out[10]);
    EXPECT_EQ(1, std::count(out.begin(), out.end(),
                            "To obtain a Reliability of .80, the test must be 1.33 times longer,"));
    EXPECT_EQ(1, std::count(out.begin(), out.end(),
                            "To obtain a Reliability of .90, the test must be 3.00 times longer,"));

    // QEX330 shows the corrected point-biserial in place of "KR20 if Item Deleted", so there is no
    // "+" marking or legend line after the exclusion footer. Item 2's 9.0 mark prints *****.
    SelectEdition(EditionId::QEX330);
    out = Section();
    ExpectLines(
        {"         Scale Mean  Scale SD  Corrected  SEM                Corrected",
         "         if Item     if Item   Point      if Item  Biserial  Biserial ",
         "Item     Deleted     Deleted   Biserial   Deleted  Corr.     Corr.    ",
         "-------  ----------  --------  ---------  -------  --------  ---------",
         "Item 01    12.500      4.000      0.220    1.500     0.450     -0.100",
         "Item 02     9.250     10.500      *****   10.250     *****      *****",
         "Item 03    13.000      1.500     -0.200    0.750     0.600      0.350",
         std::string(74, '='), "Items Excluded from Analysis:  4", std::string(74, '='), "",
         "Mean Biserial Correlation = 0.525"},
        LinesAfter(out, "         Scale Mean  Scale SD  Corrected  SEM                Corrected",
                   12));
}

}  // namespace
}  // namespace qex::report_test
