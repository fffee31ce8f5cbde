// The default profile "ALL" as its window loads, checks and saves it. The
// sample's rows: U.S. domestic (1, 0) tiered from 45.0 to 60.0 with floor
// 00.00; U.S. to Canada (4, 0) flat 40.0, floor 95.00; Canada to U.S.
// (4, 1) flat 35.0; Canada domestic (254, 0) flat 20.0.

#include <gtest/gtest.h>

#include <vector>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "platform/db/DbError.h"
#include "pricing/DefaultProfile.h"
#include "pricing/PricingTables.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

using Box = DefaultDiscountBox;

// Tests the discounts and floor stored under "ALL", first as typed text alone and then against a
// sample database. CheckDefaultDiscount and CheckDefaultFloor turn typed text into a normalised
// text and an optional refusal, while LoadDefaultProfile and SaveDefaultProfile carry such texts
// from and to the rows. The database tests read rows back through a cursor kept in the state, so a
// record has to be found before its discounts or floor are read.
TEST(DefaultProfileChecks, EachBoxWithValidInvalidAndTooLowTexts) {
    struct Case {
        Box box;
        const char* typed;
        const char* text;   // normalised, or the refusal marker
        const char* title;  // "" when accepted
        const char* message;
    };
    // Three boxes share this wording. Canada domestic has its own, with two blanks before "Please"
    // and a closing full stop, and the texts must match exactly.
    const char* usFormat = "Discount must be in this format '99.9'. Please try again";
    // A value that is too low keeps its normalised text: 45 for U.S. to Canada comes back as 45.0
    // with a refusal, because 45 is below 52. A malformed one such as 100 comes back as XX.X. The
    // limit itself passes, 52 as 52.0.
    const std::vector<Case> cases = {
        {Box::UsDomestic, "5", "05.0", "", ""},
        {Box::UsDomestic, "00", "00.0", "", ""},
        {Box::UsDomestic, "1.5", "XX.X", "Invalid format", usFormat},
        {Box::UsDomestic, "tier", "tier", "", ""},
        {Box::UsToCanada, "45", "45.0", "Invalid Value",
         "Discount must be 52% or greater. Please try again"},
        {Box::UsToCanada, "51.9", "51.9", "Invalid Value",
         "Discount must be 52% or greater. Please try again"},
        {Box::UsToCanada, "52", "52.0", "", ""},
        {Box::UsToCanada, "100", "XX.X", "Invalid format", usFormat},
        {Box::CanadaToUs, "59.9", "59.9", "Invalid Value",
         "Discount must be 60% or greater. Please try again"},
        {Box::CanadaToUs, "60", "60.0", "", ""},
        {Box::CanadaToUs, "60.", "60.0", "", ""},
        {Box::CanadaToUs, "", "XX.X", "Invalid format", usFormat},
        {Box::CanadaDomestic, "7.25", "XX.X", "Invalid format",
         "Discount must be in this format '99.9'.  Please try again."},
        {Box::CanadaDomestic, ".5", "00.5", "", ""},
    };
    for (const Case& c : cases) {
        const CheckedEntry checked = CheckDefaultDiscount(c.box, c.typed);
        const std::string where =
            "box " + std::to_string(static_cast<int>(c.box)) + " '" + c.typed + "'";
        EXPECT_EQ(checked.text, c.text) << where;
        EXPECT_EQ(checked.refusal ? checked.refusal->title : "", c.title) << where;
        EXPECT_EQ(checked.refusal ? checked.refusal->text : "", c.message) << where;
    }
    EXPECT_EQ(CheckDefaultFloor("5").text, "05.00");
    EXPECT_FALSE(CheckDefaultFloor("12.5").refusal);
    const CheckedEntry bad = CheckDefaultFloor("123");
    // Fatal on purpose: the lines below dereference the optional refusal.
    ASSERT_TRUE(bad.refusal);
    EXPECT_EQ(bad.refusal->text, "Floor must be in this format '99.99'.  Please try again");
    EXPECT_EQ(bad.refusal->title, "Invalid format");
}

class DefaultProfileTest : public ::testing::Test {
protected:
    // Leaves the cursor on the row it reads. A missing row fails the test but does not stop it.
    DiscountTexts row(std::uint8_t region, std::uint8_t ibob) {
        EXPECT_TRUE(FindDiscountRecord(s, "ALL", region, ibob));
        return CurrentDiscounts(s);
    }
    test::SampleTariff tariff;
    // Bound to the state inside tariff, so tariff must be declared first.
    AppState& s = tariff.state();
};

TEST_F(DefaultProfileTest, LoadsTierOrTheFiveHundredPoundDiscount) {
    const DefaultProfileTexts texts = LoadDefaultProfile(s);
    EXPECT_EQ(texts.discounts, (std::array<std::string, 4>{"tier", "52.0", "60.0", "20.0"}));
    EXPECT_EQ(texts.floor, "00.00");
}

TEST_F(DefaultProfileTest, SavesFlatRowsAndTheFloorEvenOfATieredRow) {
    const DiscountTexts tiered = row(1, 0);
    SaveDefaultProfile(s, {{"tier", "52.0", "60.0", "05.0"}, "12.50"});
    EXPECT_EQ(row(1, 0), tiered);  // "tier": the breaks stay
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 1, 0));
    EXPECT_EQ(CurrentFloor(s), "12.50");
    for (const std::string& d : row(4, 0)) EXPECT_EQ(d, "52.0");
    for (const std::string& d : row(4, 1)) EXPECT_EQ(d, "60.0");
    for (const std::string& d : row(254, 0)) EXPECT_EQ(d, "05.0");
    // The loop above left the cursor on (254, 0), and CurrentFloor takes no key, so the row has to
    // be found again.
    ASSERT_TRUE(FindDiscountRecord(s, "ALL", 4, 0));
    EXPECT_EQ(CurrentFloor(s), "95.00");  // only the U.S. domestic floor is edited
}

TEST_F(DefaultProfileTest, AMissingRowIsAnErrorAndNothingIsWritten) {
    s.db().dbTariff->execute("DELETE FROM discounts WHERE zip = 'ALL' AND region = 254");
    EXPECT_THROW(LoadDefaultProfile(s), DbError);
    // 33.0 differs from the stored 45.0, so the U.S. domestic check below would expose a write
    // that was not undone.
    EXPECT_THROW(SaveDefaultProfile(s, {{"33.0", "52.0", "60.0", "05.0"}, "12.50"}), DbError);
    EXPECT_EQ(row(1, 0)[0], "45.0");  // the rows before the missing one are taken back
    EXPECT_EQ(row(4, 0)[0], "52.0");
}

}  // namespace
}  // namespace tw
