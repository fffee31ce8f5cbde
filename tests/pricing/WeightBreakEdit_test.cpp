// The weight-break editor's rules: a box's text brought to "99.9" when it
// is left, what the opener shows for a saved row, which default-profile box
// a row belongs to, and the row written on Done.
//
// The normaliser reads the number the text begins with (a prompt "_" or any
// other non-digit ends it), writes it shortest, then pads it by its length:
// 1 character "d" -> "0d.0" (0 -> "00.0"), 2 "dd" -> "dd.0", 3 "d.d" ->
// "0d.d", 4 or more: the box's text stays.

#include <gtest/gtest.h>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "pricing/WeightBreakDiscounts.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

// Text already in the stored shape comes back unchanged ("05.5", "00.5", "99.9"), so leaving a box
// a second time alters nothing. A prompt in the middle loses what follows it: "1_.5" is read as 1,
// one character, and becomes "01.0", not "01.5".
TEST(WeightBreakNormaliser, BringsEveryBoxTextToTheStoredShape) {
    const struct {
        const char* box;
        const char* expected;
        const char* arithmetic;
    } cases[] = {
        {"", "00.0", "no number: 0, one character"},
        {"__._", "00.0", "prompts only: 0"},
        {"5", "05.0", "5: one character"},
        {"5_._", "05.0", "5 then prompts: 5"},
        {"12", "12.0", "12: two characters"},
        {"12._", "12.0", "12: two characters"},
        {"12.", "12.0", "12: two characters"},
        {"05.5", "05.5", "5.5: three characters, 0 in front"},
        {"1.5", "01.5", "1.5: three characters"},
        {".5", "00.5", "0.5: three characters"},
        {"00.5", "00.5", "0.5: three characters"},
        {"12.5", "12.5", "12.5: four characters, the box's text stays"},
        {"_5._", "00.0", "a leading prompt ends the number at once: 0"},
        {"1_.5", "01.0", "the prompt ends the number after 1"},
        {"99.9", "99.9", "99.9: four characters"},
        {"00.0", "00.0", "0: one character"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row with its box
    // text and arithmetic.
    for (const auto& c : cases) {
        EXPECT_EQ(NormaliseWeightBreak(c.box), c.expected) << c.box << " (" << c.arithmetic << ")";
    }
}

// The mask judges the shape of the text, not its value: "1.5" and "12.50" are discounts within
// range, yet they are refused because their digits don't stand in the right places.
TEST(WeightBreakNormaliser, OnlyTwoDigitsAPointAndADigitFitTheMask) {
    for (const char* fits : {"00.0", "12.5", "99.9"})
        EXPECT_TRUE(FitsWeightBreakMask(fits)) << fits;
    // "100.0" has one digit too many, which makes 99.9 the largest discount that fits. A comma or
    // a leading blank is a misfit too.
    for (const char* misfit : {"", "5", "12", "1.5", "12.50", "100.0", "ab.c", "12,5", " 2.5"}) {
        EXPECT_FALSE(FitsWeightBreakMask(misfit)) << misfit;
    }
}

// Texts are compared, not numbers, so "20" beside ten "20.0" already counts as tiered.
TEST(WeightBreakSummary, ElevenEqualTextsShowThe500LbDiscountAnyDifferenceTier) {
    WeightBreakTexts flat;
    flat.fill("20.0");
    EXPECT_EQ(SummaryDiscountText(flat), "20.0");
    // Each turn starts from a fresh flat copy, so exactly one box differs. Trying every position,
    // the 500 lb one included, catches a comparison that skips a column.
    for (std::size_t i = 0; i < kWeightBreaks; ++i) {
        WeightBreakTexts one = flat;
        one[i] = "20";  // the same number, another text
        EXPECT_EQ(SummaryDiscountText(one), "tier") << i;
    }
}

// The box follows from region + direction: 1 + 0 = 1, 4 + 0 = 4, 4 + 1 = 5 and 254 + 0 = 254 have
// one. Both {1, 1} and {2, 0} add up to 2, which belongs to no box and gives nullopt.
TEST(WeightBreakSummary, DefaultProfileBoxIsChosenByRegionPlusDirection) {
    using B = DefaultDiscountBox;
    const struct {
        int region, ibob;
        std::optional<DefaultDiscountBox> box;
    } cases[] = {
        {1, 0, B::UsDomestic},       {4, 0, B::UsToCanada}, {4, 1, B::CanadaToUs},
        {254, 0, B::CanadaDomestic}, {1, 1, std::nullopt},  {2, 0, std::nullopt},
        {3, 1, B::UsToCanada},  // 3 + 1 = 4: only the sum decides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultProfileBoxFor(std::uint8_t(c.region), std::uint8_t(c.ibob)), c.box)
            << c.region << "/" << c.ibob;
    }
}

// Two rows share location and region and differ in direction alone, so a read or write that
// ignores IBOB shows up in the wrong row.
class WeightBreakRows : public ::testing::Test {
protected:
    // Inbound (1) is flat at 30.0 and outbound (0) flat at 40.0, so a row's texts tell which
    // direction was read. The state returned belongs to the fixture's tariff and is good only as
    // long as the fixture lives.
    AppState& start() {
        return tariff
            .sql({"INSERT INTO discounts VALUES ('606',2,1,'10.00','30.0','30.0','30.0','30.0',"
                  "'30.0','30.0','30.0','30.0','30.0','30.0','30.0')",
                  "INSERT INTO discounts VALUES ('606',2,0,'11.00','40.0','40.0','40.0','40.0',"
                  "'40.0','40.0','40.0','40.0','40.0','40.0','40.0')"})
            .start();
    }
    // The row must exist, because the result is dereferenced unchecked. Each text is followed by a
    // blank, so the expected strings end in one as well.
    static std::string row(AppState& state, int ibob) {
        const auto texts = ReadWeightBreaks(state, {"606", 2, std::uint8_t(ibob)});
        std::string joined;
        for (const auto& t : *texts) joined += t + " ";
        return joined;
    }
    test::TinyTariff tariff;
};

// The save returns the summary the opener shows: "tier" for the mixed texts, "33.3" for the flat
// ones. Reading both rows after the first save proves that the inbound one kept its 30.0.
TEST_F(WeightBreakRows, DoneWritesTheElevenTextsIntoTheRowOfItsDirectionOnly) {
    AppState& state = start();
    const WeightBreakTexts tiers = {"50.0", "45.0", "40.0", "40.0", "38.5", "35.0",
                                    "30.0", "30.0", "25.0", "20.0", "10.0"};
    EXPECT_EQ(SaveWeightBreaks(state, {"606", 2, 0}, tiers), "tier");
    EXPECT_EQ(row(state, 0), "50.0 45.0 40.0 40.0 38.5 35.0 30.0 30.0 25.0 20.0 10.0 ");
    EXPECT_EQ(row(state, 1), "30.0 30.0 30.0 30.0 30.0 30.0 30.0 30.0 30.0 30.0 30.0 ");
    WeightBreakTexts flat;
    flat.fill("33.3");
    EXPECT_EQ(SaveWeightBreaks(state, {"606", 2, 1}, flat), "33.3");
    EXPECT_EQ(row(state, 1), "33.3 33.3 33.3 33.3 33.3 33.3 33.3 33.3 33.3 33.3 33.3 ");
}

// Reading and saving treat a missing row differently: the read returns an empty result, the save
// throws DbError.
TEST_F(WeightBreakRows, AMissingRowIsAnErrorNamingItsKeysAndNothingIsWritten) {
    AppState& state = start();
    WeightBreakTexts flat;
    flat.fill("12.0");
    EXPECT_FALSE(ReadWeightBreaks(state, {"606", 3, 0}));
    // FAIL is reached only if the save returns normally, so a silent save of nothing fails the
    // test as well.
    try {
        SaveWeightBreaks(state, {"606", 3, 0}, flat);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("606, region 3, IBOB 0"), std::string::npos)
            << e.what();
    }
    // The neighbouring region 2 row still holds 40.0, so the failed save did not land on another
    // row of the same location.
    EXPECT_EQ(row(state, 0), "40.0 40.0 40.0 40.0 40.0 40.0 40.0 40.0 40.0 40.0 40.0 ");
}

}  // namespace
}  // namespace tw
