// Printing stored bills on the sample tariff: the filled form read back
// field by field and as page text, the back page only when asked, each
// failure a message naming what failed with nothing opened, and the Print
// command's copies and rates.

#include <gtest/gtest.h>

#include "BLPdfReadBack.h"
#include "BLSampleBills.h"
#include "billoflading/BLConfig.h"
#include "billoflading/BLPrint.h"
#include "engine/RateArithmetic.h"
#include "engine/Settings.h"
#include "quotes/QuoteSheet.h"
#include "support/QuoteFixture.h"

namespace fs = std::filesystem;

namespace tw::test {
namespace {

class RecordingOpener : public DocumentOpener {
public:
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return succeed;
    }
    std::vector<std::string> opened;
    bool succeed = true;
};

// Keeps, for every quote printed, the working discounts it was rated at.
class RecordingQuotePrinter : public QuotePrinter {
public:
    explicit RecordingQuotePrinter(AppState& state) : m_state(state) {}
    void PrintQuote(const QuoteSheet& sheet) override {
        std::vector<std::string> discounts;
        for (int i = 0; i <= 10; ++i) discounts.push_back(m_state.rating.Breaks[i].DiscountPercent);
        printed.push_back({SheetTexts(sheet).size(), discounts});
        printingWhilePrinted = m_state.billOfLading.PrintingBill;
    }
    struct Printed {
        std::size_t rows;
        std::vector<std::string> discounts;
    };
    std::vector<Printed> printed;
    bool printingWhilePrinted = false;

private:
    AppState& m_state;
};

class BLPrintTest : public ::testing::Test {
public:
    AppState& state() { return bills.state(); }
    bool print(const std::string& number) {
        return PrintBL(state(), number, switches, prompter, opener);
    }
    void printCommand(const std::string& number) {
        PrintBillCopies(state(), number, switches,
                        BillPrintServices{prompter, opener, host, quotePrinter});
    }
    fs::path front() const { return bills.outputFolder() / "BL.pdf"; }
    fs::path back() const { return bills.outputFolder() / "BLBack.pdf"; }

    SampleBills bills;
    BLPrintSwitches switches;
    ScriptedPrompter prompter;
    RecordingOpener opener;
    DoneQuoteHost host;
    RecordingQuotePrinter quotePrinter{bills.state()};
};

// Bill 1001 has two lines (the second hazardous), a bill-to party whose city
// is stored as "Chicago " and two lines of instructions.
TEST_F(BLPrintTest, TheFormShowsEveryFieldOfTheStoredBill) {
    ASSERT_TRUE(print("1001"));
    EXPECT_TRUE(prompter.shown.empty());
    ASSERT_EQ(opener.opened, std::vector<std::string>{front().string()});
    std::map<std::string, std::string> expected = {
        {"Date", "12/17/26"},
        {"SN#", "1001"},
        {"ProNumber", "123456782"},
        {"PO#", "PO-1001"},
        {"ShpName", "Windy City Supply"},
        {"ShpAddress", "200 W Madison St"},
        {"ShpCityStateZip", "Chicago, IL  60601"},
        {"ConName", "Peach State Foods"},
        {"ConAddress", "55 Peachtree Rd"},
        {"ConCityStateZip", "Atlanta, GA  30301"},
        {"BillName", "Lakeside Billing"},
        {"BillAddress", "77 Lake Shore Dr"},
        {"BillCityStateZip", "Chicago, IL  60611"},  // the stored "Chicago " trimmed
        {"SpecialInstructions", "Call before delivery\r\nDock 4 only"},
        {"TotalUnits", "3"},      // 2 + 1 pieces
        {"TotalWeight", "1500"},  // 1,200 + 300 lb
        {"Units1", "2"},
        {"HazMat1", " "},
        {"Description1-1", "Machine parts"},
        {"NMFC1", "133300"},
        {"Class1", "85"},
        {"Weight1", "1200"},
        {"Units2", "1"},
        {"HazMat2", "X"},
        {"Description2-1", "Paint, flammable"},
        {"NMFC2", "149980"},
        {"Class2", "55"},
        {"Weight2", "300"},
    };
    for (int line = 3; line <= 5; ++line) {
        const std::string n = std::to_string(line);
        for (const std::string& name : {"Units" + n, "HazMat" + n, "Description" + n + "-1",
                                        "NMFC" + n, "Class" + n, "Weight" + n})
            expected[name] = "";
    }
    ASSERT_EQ(expected.size(), 46u);
    const ReadBackPdf pdf = ReadBack(front());
    EXPECT_EQ(pdf.pages, 1u);
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        ASSERT_EQ(pdf.fields.count(name), 1u);
        EXPECT_EQ(pdf.fields.at(name).value, value);
        EXPECT_EQ(pdf.fields.at(name).flags & 1, 1) << "not read-only";
    }
    const std::string text = Squeezed(PdfText(front()));
    for (const char* shown : {"Windy City Supply", "Chicago, IL 60611", "Paint, flammable",
                              "Call before delivery\nDock 4 only", "PO-1001", "123456782"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_FALSE(fs::exists(back()));
    // The line table the print filled.
    const auto& lines = state().billOfLading.PrintLines;
    EXPECT_EQ(lines[1],
              (std::array<std::string, 6>{"1", "X", "Paint, flammable", "149980", "55", "300"}));
    EXPECT_EQ(lines[2], (std::array<std::string, 6>{}));
}

// Bill 1005 has neither bill-to party nor notes row: those fields keep the
// template's (empty, editable) state. Its shipper's name has accents.
TEST_F(BLPrintTest, FieldsTheBillLacksKeepTheTemplate) {
    ASSERT_TRUE(print("1005"));
    const ReadBackPdf pdf = ReadBack(front());
    for (const char* name :
         {"BillName", "BillAddress", "BillCityStateZip", "SpecialInstructions"}) {
        EXPECT_EQ(pdf.fields.at(name).value, "") << name;
        EXPECT_EQ(pdf.fields.at(name).flags & 1, 0) << name;
    }
    EXPECT_EQ(pdf.fields.at("ShpName").value, "Érable & Fils Ltée");
    EXPECT_EQ(pdf.fields.at("ShpCityStateZip").value, "Toronto, ON  m5v 2t6");
    EXPECT_EQ(pdf.fields.at("Weight3").value, "40");
    EXPECT_EQ(pdf.fields.at("TotalUnits").value, "31");    // 20 + 10 + 1 pieces
    EXPECT_EQ(pdf.fields.at("TotalWeight").value, "790");  // 500 + 250 + 40 lb
    EXPECT_NE(PdfText(front()).find("Érable & Fils Ltée"), std::string::npos);
}

TEST_F(BLPrintTest, TheBackPageFollowsTheFrontOnlyWhenAsked) {
    SetConfigValue(state(), kBLPrintBack, "Yes");  // only "yes" asks
    ASSERT_TRUE(print("1001"));
    EXPECT_FALSE(switches.blnPrintBack);
    EXPECT_EQ(ReadBack(front()).pages, 1u);
    SetConfigValue(state(), kBLPrintBack, "yes");
    opener.opened.clear();
    ASSERT_TRUE(print("1001"));
    EXPECT_TRUE(switches.blnPrintBack);
    EXPECT_EQ(opener.opened, std::vector<std::string>{front().string()});
    EXPECT_EQ(ReadBack(front()).pages, 2u);
    const std::string text = PdfText(front());
    EXPECT_LT(text.find("Windy City Supply"), text.find("TERMS AND CONDITIONS"));
    EXPECT_FALSE(fs::exists(back()));
}

TEST_F(BLPrintTest, FailuresAreMessagesNamingWhatFailed) {
    TempDir scratch;
    const fs::path blocker = scratch.write("blocker", "");
    struct Case {
        const char* why;
        std::function<void(BLPrintTest&)> arrange;
        std::string number;
        std::string named;  // the message names this
        bool frontWritten;
    };
    const std::vector<Case> cases = {
        {"missing template",
         [&](BLPrintTest& t) { t.state().paths.appDir = scratch.path().string(); }, "1001",
         (scratch.path() / "BL/BLFront.PDF").string(), false},
        {"output folder cannot be made",
         [&](BLPrintTest& t) { t.state().paths.outputDir = (blocker / "out").string(); }, "1001",
         (blocker / "out").string(), false},
        {"bill not on file", [](BLPrintTest&) {}, "9999", "Bill of lading 9999 is not on file.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const AppPaths paths = state().paths;
        fs::remove_all(bills.outputFolder());
        prompter.shown.clear();
        opener.opened.clear();
        opener.succeed = true;
        SetConfigValue(state(), kBLPrintBack, "yes");
        c.arrange(*this);
        EXPECT_FALSE(print(c.number));
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_NE(prompter.shown[0].text.find(c.named), std::string::npos)
            << prompter.shown[0].text;
        EXPECT_EQ(prompter.shown[0].title, "Error");
        EXPECT_EQ(fs::exists(front()), c.frontWritten);
        // Nothing after a failure: no back page, and nothing opened.
        EXPECT_FALSE(fs::exists(back()));
        EXPECT_TRUE(opener.opened.empty());
        state().paths = paths;
    }
}

// A stored text the form cannot print (kept from before the windows
// refused such characters, or carried over from an earlier edition) would
// print as "?": the print is refused with a message naming the character
// and where it stands, as Save names it, and nothing is written or opened.
// Characters of the form's character set (accents, the dash) print.
TEST_F(BLPrintTest, AStoredTextTheFormCannotShowIsNamedAndNothingPrints) {
    struct Case {
        const char* why;
        std::function<void(Database&)> store;
        std::string message;  // empty: the bill prints
        std::string shown;    // the page shows it when the bill prints
    };
    const std::string after =
        " cannot be printed on a bill of lading.  Please type another in its place, then print "
        "the bill again.";
    auto party = [](RecordKey key, std::function<void(PartyRecord&)> change) {
        return [key, change](Database& db) {
            PartyRecord p = *LoadParty(db, key);
            change(p);
            SaveParty(db, p, true);
        };
    };
    const std::vector<Case> cases = {
        {"the shipper's name",
         party(1, [](PartyRecord& p) { p.Name = "Lakeshore Distribution \u2603"; }),
         "The character \"\u2603\" in the shipper's name" + after, ""},
        {"the bill-to party's city",
         party(7, [](PartyRecord& p) { p.City = "\u0141\u00f3d\u017a"; }),
         "The character \"\u0141\" in the bill-to party's city, state and ZIP" + after, ""},
        {"a commodity's description, of the second line",
         [](Database& db) {
             SaveCommodity(db, CommodityRecord{2, "Paint \u2192 flammable", "149980", "55", 50, 1},
                           true);
         },
         "The character \"\u2192\" in the description of the commodity on line 2" + after, ""},
        {"the instructions, a byte that is no UTF-8",
         [](Database& db) {
             db.execute("UPDATE \"BL Notes\" SET Instructions = ?",
                        {std::string("Dock \xff only")});
         },
         "The character \"\uFFFD\" in the special instructions" + after, ""},
        {"a name with accents and a dash prints",
         party(2, [](PartyRecord& p) { p.Name = "P\u00eache State \u2014 Foods"; }), "",
         "P\u00eache State \u2014 Foods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SampleBills fresh;
        c.store(*fresh.state().db().dbTariff);
        prompter.shown.clear();
        opener.opened.clear();
        const fs::path written = fresh.outputFolder() / "BL.pdf";
        const bool printed = PrintBL(fresh.state(), "1001", switches, prompter, opener);
        if (c.message.empty()) {
            EXPECT_TRUE(printed);
            EXPECT_TRUE(prompter.shown.empty());
            EXPECT_NE(PdfText(written).find(c.shown), std::string::npos) << PdfText(written);
            continue;
        }
        EXPECT_FALSE(printed);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, c.message);
        EXPECT_EQ(prompter.shown[0].title, "Error");
        EXPECT_FALSE(fs::exists(written));
        EXPECT_TRUE(opener.opened.empty());
    }
}

// No viewer is no failed print: the file is written whole, and a message
// (no error) names it for the clerk to print by hand.
TEST_F(BLPrintTest, WithoutAViewerTheFileIsWrittenAndNamed) {
    SetConfigValue(state(), kBLPrintBack, "yes");
    opener.succeed = false;
    EXPECT_TRUE(print("1001"));
    EXPECT_EQ(ReadBack(front()).pages, 2u);
    EXPECT_EQ(opener.opened, std::vector<std::string>{front().string()});
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "Bill of Lading");
    EXPECT_EQ(prompter.shown[0].text, "The bill of lading was written to " + front().string() +
                                          ", but no viewer could be opened for it.  Open that "
                                          "file to print it.");
}

// The copies are pages of one file, each front page (with the back page
// after it when asked) showing the bill; the file is opened once and the
// quote printed once. A stored count that is no number of copies from 0 to
// 99 is an error naming the setting, and nothing is written.
TEST_F(BLPrintTest, CopiesArePagesOfOneFile) {
    struct Case {
        const char* copies;
        const char* printBack;
        std::size_t pages;  // 0: nothing written or opened
        std::size_t quotes;
        const char* error;  // the start of the message, or none
    };
    const Case cases[] = {
        {"2", "no", 2, 1, nullptr},
        {"3", "yes", 6, 1, nullptr},
        {"1", "no", 1, 1, nullptr},
        {"0", "yes", 0, 0, nullptr},
        {"", "yes", 0, 0, nullptr},
        {"x", "no", 0, 0, nullptr},
        {"999999", "no", 0, 0, "The setting BL_Copies holds \"999999\""},
        {"19001900190019001900", "no", 0, 0, "The setting BL_Copies holds \"1900"},
        {"-1", "no", 0, 0, "The setting BL_Copies holds \"-1\""},
    };
    SetConfigValue(state(), kBLPrintRates, "yes");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.copies << "\" back " << c.printBack);
        SetConfigValue(state(), kBLCopies, c.copies);
        SetConfigValue(state(), kBLPrintBack, c.printBack);
        fs::remove_all(bills.outputFolder());
        opener.opened.clear();
        prompter.shown.clear();
        quotePrinter.printed.clear();
        switches = BLPrintSwitches{"untouched", true, "untouched", true, true};
        printCommand("1001");
        EXPECT_EQ(quotePrinter.printed.size(), c.quotes);
        EXPECT_FALSE(state().billOfLading.PrintingBill);
        if (c.error != nullptr) {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].title, "Error");
            EXPECT_EQ(prompter.shown[0].text.rfind(c.error, 0), 0u) << prompter.shown[0].text;
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
        if (c.pages == 0) {
            EXPECT_TRUE(opener.opened.empty());
            EXPECT_FALSE(fs::exists(front()));
            EXPECT_EQ(switches.strPrintRates, "untouched");
            continue;
        }
        EXPECT_EQ(opener.opened, std::vector<std::string>{front().string()});
        EXPECT_EQ(switches.strPrintRates, "yes");
        for (const auto& quote : quotePrinter.printed) EXPECT_GT(quote.rows, 3u);
        const ReadBackPdf pdf = ReadBack(front());
        EXPECT_EQ(pdf.pages, c.pages);
        EXPECT_EQ(pdf.fields.at("SN#").value, "1001");
        // Every copy shows the bill; pages are apart by a form feed.
        const std::string text = PdfText(front());
        std::size_t fronts = 0, backs = 0, at = 0;
        for (std::size_t page = 0; page < c.pages; ++page) {
            const std::size_t end = text.find('\f', at);
            const std::string shown = text.substr(at, end - at);
            if (shown.find("Windy City Supply") != std::string::npos &&
                shown.find("Call before delivery") != std::string::npos)
                ++fronts;
            if (shown.find("TERMS AND CONDITIONS") != std::string::npos) ++backs;
            at = end + 1;
        }
        const bool withBack = std::string(c.printBack) == "yes";
        EXPECT_EQ(fronts, withBack ? c.pages / 2 : c.pages);
        EXPECT_EQ(backs, withBack ? c.pages / 2 : 0u);
    }
}

// With the special discount the printed quote is rated at BL_Discount on
// every break; afterwards the working discounts are the discount row's.
TEST_F(BLPrintTest, RatesPrintedAtTheSpecialDiscountThenTheRowsDiscountsBack) {
    SetConfigValue(state(), kBLCopies, "1");
    SetConfigValue(state(), kBLPrintRates, "yes");
    SetConfigValue(state(), kBLUseSpecialDiscount, "yes");
    SetConfigValue(state(), kBLDiscount, "70.0");
    printCommand("1001");
    ASSERT_EQ(quotePrinter.printed.size(), 1u);
    EXPECT_EQ(quotePrinter.printed[0].discounts, std::vector<std::string>(11, "70.0"));
    EXPECT_TRUE(quotePrinter.printingWhilePrinted);
    EXPECT_TRUE(switches.boolSpecialDiscount);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(state().rating.Breaks[i].DiscountPercent,
                  state().rating.Breaks[i].RowDiscountPercent)
            << i;
    }
    EXPECT_EQ(state().rating.Breaks[1].DiscountPercent, "45.0");
    // And rated at the row's number, not the special discount's: the net of
    // $200.00 is 200 - (45.0 / 100 x 200 + 0.00001) = 110.00, where 70.0
    // would give 60.00.
    EXPECT_EQ(NetOfDiscountText(state(), 200.0f, 1), "110.00");
}

TEST_F(BLPrintTest, ALaneNobodyServesPrintsTheBillButNoQuote) {
    SetConfigValue(state(), kBLCopies, "1");
    SetConfigValue(state(), kBLPrintRates, "yes");
    printCommand("1003");
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(quotePrinter.printed.empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "No Service");
}

}  // namespace
}  // namespace tw::test
