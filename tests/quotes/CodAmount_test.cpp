// A C.O.D. amount belongs to the shipment it was given for, on the sample
// tariff with C.O.D. a standing pick (3 % of the amount). The Rate command's
// path is run as the main window runs it: the points looked up, the entries
// checked and stored, the quote built. A second Rate of another shipment asks
// the amount again, offering the last one; a second Rate of the same
// shipment charges it unasked.

#include <gtest/gtest.h>

#include "quotes/RateCommand.h"
#include "quotes/RateShipment.h"
#include "support/QuoteFixture.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

// What the clerk has typed into the main window.
struct Typed {
    std::string origin = "10001";
    std::string dest = "30301";
    EntryTexts classes{"100", "100", "100", "100", "100"};
    EntryTexts weights{"500", "", "", "", ""};
    EntryTexts densities{};
};

class CodAmountTest : public ::testing::Test {
protected:
    CodAmountTest() {
        TableCursor& acc = *s.db().rsAccessorials;
        EXPECT_TRUE(acc.seek("byname", {Value{std::string("C.O.D.")}}));
        acc.edit();
        acc.set("apply", std::int64_t{1});
        acc.update();
    }

    // Rate pressed on the typed entries; the quote's C.O.D. charge, empty
    // when the quote has none.
    std::string rate(const Typed& typed) {
        test::LookUpLaneRateBase(s, typed.origin, typed.dest);
        const auto refusal = PrepareShipment(s, typed.classes, typed.weights, typed.densities, "");
        EXPECT_FALSE(refusal) << refusal->text;
        ShipmentEntries entries;
        entries.classes = typed.classes;
        entries.densities = typed.densities;
        QuoteSheet sheet;
        RateIntoSheet(s, entries, prompter, cod, sheet);
        for (const auto& row : test::SheetTexts(sheet))
            if (row[2] == "C.O.D. charge") return row[3];
        return "";
    }

    test::SampleTariff tariff;
    AppState& s = tariff.state();
    test::ScriptedPrompter prompter;
    test::FixedCodAmount cod;
};

TEST_F(CodAmountTest, AskedAgainWhenTheShipmentChangedAndKeptWhenItDidNot) {
    struct Case {
        const char* change;
        void (*edit)(Typed&);
        bool askedAgain;
        const char* charge;
        const char* arithmetic;  // 3 % of the amount charged
    };
    const Case cases[] = {
        {"nothing: Rate again", [](Typed&) {}, false, "$150.00", "0.03 x 5000 kept"},
        {"destination", [](Typed& t) { t.dest = "60601"; }, true, "$120.00", "0.03 x 4000"},
        {"origin", [](Typed& t) { t.origin = "60601"; }, true, "$120.00", "0.03 x 4000"},
        {"weight of line 1", [](Typed& t) { t.weights[0] = "600"; }, true, "$120.00",
         "0.03 x 4000"},
        {"class of line 1", [](Typed& t) { t.classes[0] = "70"; }, true, "$120.00", "0.03 x 4000"},
        {"density of line 1", [](Typed& t) { t.densities[0] = "10"; }, true, "$120.00",
         "0.03 x 4000"},
        {"a second line", [](Typed& t) { t.weights[1] = "200"; }, true, "$120.00", "0.03 x 4000"},
        {"class box of a line with no weight", [](Typed& t) { t.classes[2] = "70"; }, false,
         "$150.00", "0.03 x 5000 kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case from a fresh start, which arms the question.
        s.quote = QuoteState{};
        s.quote.AskCodAmount = true;
        cod = test::FixedCodAmount{};
        Typed typed;
        cod.amount = 5000;
        ASSERT_EQ(rate(typed), "$150.00");  // 0.03 x 5000
        ASSERT_EQ(cod.asked, 1);
        EXPECT_FALSE(cod.offered);  // nothing entered before

        c.edit(typed);
        cod.amount = 4000;
        EXPECT_EQ(rate(typed), c.charge) << c.arithmetic;
        EXPECT_EQ(cod.asked, c.askedAgain ? 2 : 1);
        if (c.askedAgain) {
            // The amount window offers the last amount, so Enter keeps it.
            ASSERT_TRUE(cod.offered);
            EXPECT_EQ(*cod.offered, 5000.0f);
        }
    }
}

}  // namespace
}  // namespace tw
