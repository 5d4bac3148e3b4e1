// The data of the last analysis, kept for the output commands: put in the
// data set's place around each output once a copy is kept apart, and, in
// builds with assertions, checked not to change while the data set holds them
// itself with no copy kept.
#include "dataset/analysed_data.h"

#include <gtest/gtest.h>

#include <utility>

#include "dataset/data_set.h"

namespace qex {
namespace {

class AnalysedDataKept : public ::testing::Test {
protected:
    // Two examinees on one item, as an analysis leaves them.
    void SetUp() override {
        SetDataSetDefaults();
        DataSet& d = ds();
        d.title = "Analysed";
        d.num_examinees = 2;
        d.num_items = 1;
        Examinee(1, "AA", 1);
        Examinee(2, "BB", 0);
        d.responses.write(1)[1] = 1;
        d.responses.write(2)[1] = 2;
        MarkDataAnalysed({});
    }
    void TearDown() override { SetDataSetDefaults(); }

    static void Examinee(int number, const char* label, int raw_score) {
        Case_Record& c = ds().examinees.write(number);
        c.number = number;
        c.label = label;
        c.raw_score = raw_score;
    }

    // What the editor's OK does to the data set: other data in its place.
    static void AcceptOtherData() {
        DataSet& d = ds();
        d.title = "Accepted since";
        d.num_examinees = 3;
        Examinee(3, "CC", 0);
    }
};

TEST_F(AnalysedDataKept, OutputsReadTheAnalysedDataAndTheDataSetGetsItsOwnBack) {
    KeepAnalysedDataApart();  // as the way into the editor does
    AcceptOtherData();
    {
        const AnalysedDataInPlace analysed;
        EXPECT_EQ("Analysed", ds().title);
        EXPECT_EQ(2, ds().num_examinees);
        {
            const AnalysedDataInPlace nested;
            EXPECT_EQ("Analysed", ds().title);
        }
        // An output puts the records into entry order; that stays with them.
        std::swap(ds().examinees.write(1), ds().examinees.write(2));
    }
    EXPECT_EQ("Accepted since", ds().title);
    EXPECT_EQ(3, ds().num_examinees);
    const AnalysedDataInPlace analysed;
    EXPECT_EQ("BB", ds().examinees[1].label);
}

// Outputs that read the data set itself (no copy kept) may reorder the
// records; that is no change of the data.
TEST_F(AnalysedDataKept, ReadersInPlaceMayReorderTheRecords) {
    {
        const AnalysedDataInPlace analysed;
        std::swap(ds().examinees.write(1), ds().examinees.write(2));
    }
    { const AnalysedDataInPlace again; }
    KeepAnalysedDataApart();
    AcceptOtherData();
    const AnalysedDataInPlace analysed;
    EXPECT_EQ("BB", ds().examinees[1].label);
    EXPECT_EQ(2, ds().num_examinees);
}

#ifndef NDEBUG
// A command that changes the analysed data without keeping the copy first is
// stopped at the next output, or at the next keeping, instead of letting the
// outputs describe data no analysis scored.
TEST_F(AnalysedDataKept, ChangedWithoutACopyKeptStopsTheProgramInDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AcceptOtherData();
    EXPECT_DEATH({ const AnalysedDataInPlace analysed; }, "changed while no copy");
    EXPECT_DEATH(KeepAnalysedDataApart(), "changed while no copy");
    ds().responses.write(2)[1] = 1;
    // Without an analysis to describe nothing is checked.
    ForgetAnalysedData();
    { const AnalysedDataInPlace none; }
    KeepAnalysedDataApart();
}

// Marking or forgetting the analysed data while an output holds them in place
// would change what it reads: a misuse that stops the program.
TEST_F(AnalysedDataKept, MarkingOrForgettingWhileAnOutputHoldsThemStopsTheProgramInDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    KeepAnalysedDataApart();
    AcceptOtherData();
    const AnalysedDataInPlace analysed;
    EXPECT_DEATH(MarkDataAnalysed({}), "while an output holds them");
    EXPECT_DEATH(ForgetAnalysedData(), "while an output holds them");
}
#endif

}  // namespace
}  // namespace qex
