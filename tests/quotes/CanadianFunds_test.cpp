// "Canadian $" on a quote: a quote within Canada is already in Canadian
// dollars and is refused with "Conversion Error", whatever the rate; a
// cross-border quote gets its total in Canadian funds.

#include <gtest/gtest.h>

#include "quotes/CanadianFunds.h"
#include "support/QuoteFixture.h"

namespace tw {
namespace {

using test::QuoteFixture;

struct FundsCase {
    const char* name;
    std::uint8_t originCountry, destCountry;
    const char* rate;
    std::vector<std::string> messages;  // "title | text"
    const char* shown;                  // the funds row's amount, "" for none
};

TEST(ShowCanadianFunds, WithinCanadaIsRefusedAndCrossBorderIsConverted) {
    const FundsCase cases[] = {
        {"within Canada",
         kCountryCanada,
         kCountryCanada,
         "1.2500",
         {"Conversion Error | This price is in Canadian dollars.  Cannot convert to Canadian "
          "dollars."},
         ""},
        // The refusal comes before the question about a rate at par.
        {"within Canada at par",
         kCountryCanada,
         kCountryCanada,
         "1",
         {"Conversion Error | This price is in Canadian dollars.  Cannot convert to Canadian "
          "dollars."},
         ""},
        // 110.70 (single 110.699997) x 1.25 = 138.374996, which as a single
        // is 138.375 exactly -> 138.38
        {"the United States to Canada", kCountryUS, kCountryCanada, "1.2500", {}, "$138.38"},
        {"Canada to the United States", kCountryCanada, kCountryUS, "1.2500", {}, "$138.38"},
    };
    for (const FundsCase& c : cases) {
        QuoteFixture f;
        f.oneLineAtItsOwnBreak();
        f.state().rating.Origin.Country = c.originCountry;
        f.state().rating.Dest.Country = c.destCountry;
        f.setConfig("CDN_ExchangeRate", c.rate);
        f.state().quote.TotalCharges = 110.70f;
        f.state().quote.NextRow = 2;
        const int rowsBefore = f.sheet.rowCount();
        ShowCanadianFunds(f.state(), f.sheet, f.prompter);
        std::vector<std::string> messages;
        for (const auto& m : f.prompter.shown) messages.push_back(m.title + " | " + m.text);
        EXPECT_EQ(messages, c.messages) << c.name;
        for (const auto& m : f.prompter.shown) EXPECT_EQ(m.style, kStyleOk) << c.name;
        EXPECT_EQ(f.sheet.canadianFundsShown, *c.shown != '\0') << c.name;
        if (*c.shown) {
            EXPECT_EQ(f.sheet.text(3, QuoteColumn::Rate),
                      std::string("Charges in CN Funds at exchange rate of ") + c.rate)
                << c.name;
            EXPECT_EQ(f.sheet.text(3, QuoteColumn::Charge), c.shown) << c.name;
        } else {
            EXPECT_EQ(f.sheet.rowCount(), rowsBefore) << c.name << ": no row added";
        }
    }
}

// The amount in Canadian funds: the total brought to the cent, times the
// rate as its text reads, in double, made single once.
TEST(ShowCanadianFunds, AmountIsTheCentTotalTimesTheRateTextInDouble) {
    const struct {
        float total;
        const char* rate;
        const char* shown;
        const char* arithmetic;
    } cases[] = {
        {22894.63f, "1.0850", "$24,840.67",
         "single 22894.6309 x 1.085 = 24840.674482 -> 24840.67 (the rate first made single, "
         "1.08500004, gives 24840.6758 -> 24840.68)"},
        {22894.634f, "1.0850", "$24,840.67", "the total is first brought to 22894.63"},
        {110.70f, "1.2500", "$138.38", "single 110.699997 x 1.25 = 138.374996, single 138.375"},
    };
    for (const auto& c : cases) {
        QuoteFixture f;
        f.oneLineAtItsOwnBreak();
        f.state().rating.Origin.Country = kCountryUS;
        f.state().rating.Dest.Country = kCountryCanada;
        f.setConfig("CDN_ExchangeRate", c.rate);
        f.state().quote.TotalCharges = c.total;
        f.state().quote.NextRow = 2;
        ShowCanadianFunds(f.state(), f.sheet, f.prompter);
        EXPECT_EQ(f.sheet.text(3, QuoteColumn::Charge), c.shown) << c.arithmetic;
    }
}

}  // namespace
}  // namespace tw
