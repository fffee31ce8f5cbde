// The checks the bill, parties and commodities windows run before they
// store anything: bill number, date, PRO check digit, parties, first line,
// weights; a party's entries and ZIP or postal code; a commodity's entries.

#include <gtest/gtest.h>

#include <functional>

#include "BillTestDb.h"
#include "billoflading/BillChecks.h"
#include "billoflading/CommodityChecks.h"
#include "billoflading/PartyChecks.h"
#include "billoflading/PrintableText.h"

namespace tw {
namespace {

using test::BillRow;
using test::BillTestDb;
using test::CommodityRow;
using test::PartyRow;

// A PRO number is nine digits, and the ninth must equal the first eight, read as one number,
// modulo 7. The remainder lies between 0 and 6, so a number ending in 7, 8 or 9 cannot pass
// whatever comes before it. The check is arithmetic alone, which is why nine zeros pass.
TEST(ProNumber, CheckDigitIsTheFirstEightDigitsModuloSeven) {
    struct Row {
        const char* pro;
        bool valid;
        const char* why;
    };
    // The why column gives the division worked out, or the reason for the refusal, and is printed
    // when a row fails. Blanks around the number are dropped before the digits are counted; a
    // blank within it is refused.
    const Row rows[] = {
        {"123456782", true, "12,345,678 = 7 x 1,763,668 + 2"},
        {"123456789", false, "remainder 2, not 9"},
        {"999999991", true, "99,999,999 = 7 x 14,285,714 + 1"},
        {"100000003", true, "10,000,000 = 7 x 1,428,571 + 3"},
        {"000000000", true, "0 = 7 x 0 + 0"},
        {"000000007", false, "a last digit of 7 never passes"},
        {"12345678", false, "eight digits"},
        {"", false, "empty"},
        {" 123456782 ", true, "blanks around it do not count"},
        {"1234567a2", false, "a letter"},
        {"12345678 2", false, "a blank inside"},
    };
    for (const Row& r : rows) EXPECT_EQ(IsValidProNumber(r.pro), r.valid) << r.pro << ": " << r.why;
}

// The three forms are month/day/four-digit year, month/day/two-digit year and year-month-day. The
// day must also exist in its month, so a well-formed text such as 4/31/2008 is still refused.
TEST(BillDate, AcceptsTheThreeFormsOfARealDay) {
    struct Row {
        const char* date;
        bool valid;
    };
    // With slashes the month and day may have one or two digits, but with dashes both need two:
    // 2008-01-15 passes and 2008-1-15 does not. A year of three digits fits no form. 2/29/00
    // passes because 00 is taken as a leap year, which 2000 was and 1900 was not.
    const Row rows[] = {
        {"1/15/2008", true},  {"01/15/08", true},    {"2008-01-15", true}, {"2/29/2008", true},
        {"2/29/2007", false}, {"13/45/2008", false}, {"4/31/2008", false}, {"1/15/208", false},
        {"2008-1-15", false}, {"15.01.2008", false}, {"", false},          {"tomorrow", false},
        {"1/15/", false},     {"0/10/2008", false},  {"2/29/00", true},
    };
    for (const Row& r : rows) EXPECT_EQ(IsBillDate(r.date), r.valid) << r.date;
    // The date a new bill starts with passes its own check.
    EXPECT_EQ(BillDateText(2026, 12, 7), "12/7/2026");
    // BillDateText takes year, month, day and writes the day 7 without a leading zero, so this
    // holds only while IsBillDate goes on taking single digits in the slash form.
    EXPECT_TRUE(IsBillDate(BillDateText(2026, 12, 7)));
}

// CheckBLNumber answers 0 for a usable number, 1 for one that is too long and 2 for one already on
// file. Blanks around the number are dropped before both tests: 16 nines with two blanks on either
// side make 20 characters and still give 0, and " 1001 " is found as 1001. The last argument tells
// whether a stored bill is being edited.
TEST(BillNumber, LengthAndUniqueness) {
    BillTestDb t({BillRow(1, "1001")});
    EXPECT_EQ(CheckBLNumber(t.db(), std::string(16, '9'), false), 0);
    EXPECT_EQ(CheckBLNumber(t.db(), std::string(17, '9'), false), 1);
    EXPECT_EQ(CheckBLNumber(t.db(), "  " + std::string(16, '9') + "  ", false), 0);
    EXPECT_EQ(CheckBLNumber(t.db(), " 1001 ", false), 2);
    EXPECT_EQ(CheckBLNumber(t.db(), "1001", true), 0);  // an edited bill keeps its number
    EXPECT_EQ(CheckBLNumber(t.db(), "A1001", false), 0);
}

// Googletest builds a new fixture for each test, so the tests here do not see one another's
// database.
class ValidateBillTest : public ::testing::Test {
protected:
    // The tests rely on these ids and numbers: Acme is 1 and Zenith 2, which come back as the
    // shipper's and consignee's ids of a stored bill, bill 1001 is the number already taken, and
    // 25 is the weight of one unit of Bolts.
    BillTestDb t{{BillRow(1, "1001"), PartyRow(1, "Acme", 1), PartyRow(2, "Zenith", 2),
                  CommodityRow(1, "Bolts", 25)}};

    // The smallest entry that ValidateBL accepts. The PRO number is left unset, so a bill may go
    // without one even though IsValidProNumber refuses an empty text. The texts beginning with
    // "..." are the lists' prompts and count as nothing chosen. The first line's 75 is 3 units of
    // 25.
    BillEntry good() const {
        BillEntry e;
        e.number = "2001";
        e.date = "1/15/2008";
        e.shipper = "Acme";
        e.consignee = "Zenith";
        e.billTo = "...choose a bill-to party";
        e.item = {"Bolts", "...add a commodity", "...add a commodity", "...add a commodity",
                  "...add a commodity"};
        e.quantity[0] = "3";
        e.weight[0] = "75";
        return e;
    }
};

TEST_F(ValidateBillTest, EachRefusalInOrderWithItsMessageTitleAndFocus) {
    struct Row {
        std::function<void(BillEntry&)> spoil;
        const char* message;
        const char* title;
        const char* focus;
        // True in the rows for the bill number and the date, whose messages break their lines with
        // \r; the other rows expect false and have unbroken messages.
        bool systemBox;
    };
    const Row rows[] = {
        {[](BillEntry& e) { e.number = ""; }, "Every B/L must have a number.\rPlease try again.",
         "Oops!", "cmbBillNbr", true},
        {[](BillEntry& e) { e.number = "   "; }, "Every B/L must have a number.\rPlease try again.",
         "Oops!", "cmbBillNbr", true},
        {[](BillEntry& e) { e.number = std::string(17, '1'); },
         "B/L number must be less\rthan 16 characters.\rPlease try again.", "Oops!", "cmbBillNbr",
         true},
        {[](BillEntry& e) { e.number = " 1001"; },
         "A B/L is already on\rfile with this number.\rPlease try again.", "Oops!", "cmbBillNbr",
         true},
        {[](BillEntry& e) { e.date = ""; }, "Every B/L must have a date.\rPlease try again.",
         "Oops!", "txtDate", true},
        {[](BillEntry& e) { e.date = "13/45/2008"; }, "Date is invalid.\rPlease try again.",
         "Oops!", "txtDate", true},
        {[](BillEntry& e) { e.pro = "123456789"; },
         "This is not a valid HALVORN PRO Number.  Please try again.", "Check PRO #",
         "txtProNumber", false},
        {[](BillEntry& e) { e.shipper = "...choose a shipper"; },
         "Please define a shipping party for this B/L.", "Data entry error", "cmbShipper", false},
        {[](BillEntry& e) { e.shipper = "Nobody Inc"; },
         "Please define a shipping party for this B/L.", "Data entry error", "cmbShipper", false},
        {[](BillEntry& e) { e.consignee = ""; }, "Please define a consignee for this B/L.",
         "Data entry error", "cmbConsignee", false},
        {[](BillEntry& e) { e.item[0] = "...add a commodity"; },
         "Every B/L must include at least one commodity.", "Data entry error", "cmbItem_0", false},
        {[](BillEntry& e) { e.quantity[0] = "0"; }, "Any commodity must a quantity (number).",
         "Data entry error", "txtQuantity_0", false},
        {[](BillEntry& e) { e.weight[0] = ""; }, "Any commodity must a weight (number).",
         "Data entry error", "txtQuantity_0", false},
        // A line between whole ones with a commodity and no weight, or a
        // weight and no commodity.
        {[](BillEntry& e) {
             e.item[1] = "Bolts";
             e.quantity[1] = "4";
             e.item[2] = "Bolts";
             e.weight[2] = "600";
         },
         "Line 2 has a commodity but no weight.  Please enter its quantity or weight, or remove "
         "the commodity.",
         "Data entry error", "txtQuantity_1", false},
        {[](BillEntry& e) {
             e.item[4] = "Bolts";
             e.weight[4] = "0";
         },
         "Line 5 has a commodity but no weight.  Please enter its quantity or weight, or remove "
         "the commodity.",
         "Data entry error", "txtQuantity_4", false},
        {[](BillEntry& e) {
             // This is the same prompt good() puts there, so the weight below is the only change:
             // a weight on a line with nothing chosen is refused, not ignored.
             e.item[2] = "...add a commodity";
             e.weight[2] = "600";
         },
         "Line 3 has a weight but no commodity.  Please choose its commodity, or clear its "
         "weight.",
         "Data entry error", "cmbItem_2", false},
        {[](BillEntry& e) {
             // The limit applies to the sum of the lines, as neither weight reaches it alone. No
             // single line is at fault, so the focus goes to the first line's weight.
             e.item[2] = "Bolts";
             e.weight[0] = "60000";
             e.weight[2] = "40000";  // 60,000 + 40,000 = 100,000: not under the limit
         },
         "The weight of a B/L must be less than 100,000 lb.", "Data entry error", "txtweight_0",
         false},
    };
    for (const Row& r : rows) {
        // Each row spoils its own fresh copy, so one row's change cannot cause the refusal another
        // row expects.
        BillEntry e = good();
        r.spoil(e);
        const auto refusal = ValidateBL(t.db(), e, false);
        // An ASSERT and not an EXPECT, because the lines below read through the optional and must
        // not run when it is empty.
        ASSERT_TRUE(refusal.has_value()) << r.message;
        EXPECT_EQ(refusal->message, r.message);
        EXPECT_EQ(refusal->title, r.title);
        EXPECT_EQ(refusal->focus, r.focus);
        EXPECT_EQ(refusal->systemBox, r.systemBox) << r.message;
    }
}

TEST_F(ValidateBillTest, AcceptedBillsAndWhatIsStored) {
    BillEntry e = good();
    EXPECT_FALSE(ValidateBL(t.db(), e, false).has_value());
    // The last argument marks an edited bill, so the number 1001 passes here although it is on
    // file; as a new bill the same entry would be refused.
    EXPECT_FALSE(ValidateBL(
        t.db(),
        [&] {
            auto x = e;
            x.number = "1001";
            return x;
        }(),
        true));
    e.billTo = "Not a party";  // an unknown bill-to is no bill-to
    e.item[2] = "Bolts";       // line 3 without quantity or weight; line 2 empty
    e.weight[4] = "99";        // an unfilled line is not stored
    const BillRecord bill = BillFromEntry(t.db(), e);
    EXPECT_EQ(bill.ShipperID, 1);
    EXPECT_EQ(bill.ConsigneeID, 2);
    EXPECT_EQ(bill.BillToID, 0);
    ASSERT_EQ(bill.Lines.size(), 2u);
    EXPECT_EQ(bill.Lines[1].CommodityID, 1);
    EXPECT_EQ(bill.Lines[1].Quantity, "");
}

// The commodity is looked up by its description. When the list's prompt stands there instead, the
// result is empty and not 0, so a caller can tell an unknown weight from a real one.
TEST_F(ValidateBillTest, LineWeightIsUnitWeightTimesQuantity) {
    EXPECT_EQ(LineWeight(t.db(), "Bolts", "3"), std::optional<std::int64_t>(75));  // 25 x 3
    // 24,999,975 is odd and above 2^24 (16,777,216), so single-precision arithmetic could not give
    // it exactly.
    EXPECT_EQ(LineWeight(t.db(), "Bolts", "999999"),
              std::optional<std::int64_t>(24999975));  // 25 x 999,999, no overflow
    EXPECT_FALSE(LineWeight(t.db(), "...add a commodity", "3").has_value());
}

TEST(PartyZip, UsZipsAndCanadianCodesInTheirStoredForm) {
    // The three tables have different keys: a US ZIP and a rural Canadian code are stored whole,
    // but can_cities holds only the first four characters, M5V2.
    BillTestDb t({"INSERT INTO us_cities VALUES ('60601', 'CHICAGO', 'IL')",
                  "INSERT INTO can_rural VALUES ('K0A1A0', 'ALMONTE', 'ON')",
                  "INSERT INTO can_cities VALUES ('M5V2', 'TORONTO', 'ON')"});
    struct Row {
        const char* typed;
        std::optional<std::string> state;
    };
    // Blanks are removed and letters raised before the lookup, so "k0a 1a0" finds K0A1A0. "M5V
    // 2T6" is in no table as a whole and is found by its start, M5V2, while M5W2 is missing. The
    // result is the state or province, empty when the code is unknown or blank.
    const Row rows[] = {
        {"60601", "IL"},   {" 60601 ", "IL"},        {"60602", std::nullopt}, {"k0a 1a0", "ON"},
        {"M5V 2T6", "ON"}, {"M5W2T6", std::nullopt}, {"", std::nullopt},      {"   ", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(LookupPartyZip(t.db(), r.typed), r.state) << r.typed;
}

TEST(PartyEntries, RefusalsInOrderAndTheZipCheckedAgain) {
    BillTestDb t({"INSERT INTO us_cities VALUES ('60601', 'CHICAGO', 'IL')",
                  PartyRow(1, "Acme Freight", 1)});
    // Of the three role flags only the consignee's is set, so the row that clears it leaves the
    // party with no role. The key is left out, as for a party not yet stored.
    PartyEntry good{"Acme", "1 Main", "Chicago", "60601", false, true, false};
    EXPECT_FALSE(ValidateParty(t.db(), good).has_value());
    const char* const acmeOnFile =
        "A B/L party named Acme Freight is already on file.  Please choose it from the list, or "
        "give this party another name.";
    struct Row {
        std::function<void(PartyEntry&)> spoil;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {[](PartyEntry& e) { e.name = ""; }, "Every B/L party must have a name.", "cmbName"},
        {[](PartyEntry& e) { e.address = ""; }, "Every B/L party must have an address.",
         "txtAddress"},
        {[](PartyEntry& e) { e.city = ""; }, "Every address must Include a city name.", "txtCity"},
        {[](PartyEntry& e) { e.consignee = false; },
         "Every B/L party must have a role.  Please choose one or more of the roles.",
         "chkShipper"},
        {[](PartyEntry& e) { e.zip = "99999"; }, "This is not a legal ZIP or Postal code.",
         "txtZip"},
        // Another party's name, letter case and the blanks around it aside;
        // the message names the party on file as the list shows it.
        {[](PartyEntry& e) { e.name = "Acme Freight"; }, acmeOnFile, "cmbName"},
        {[](PartyEntry& e) {
             // Key 2 is not the key of the Acme Freight on file, which is 1, so editing another
             // party into that name is refused just as adding it would be.
             e.name = "Acme Freight ";
             e.key = 2;
         },
         acmeOnFile, "cmbName"},
        {[](PartyEntry& e) { e.name = " ACME FREIGHT"; }, acmeOnFile, "cmbName"},
        {[](PartyEntry& e) {
             e.name = "acme freight";
             e.key = 2;
         },
         acmeOnFile, "cmbName"},
        {[](PartyEntry& e) { e.name = "Łódź Cartage"; },
         "The character \"Ł\" cannot be printed on a bill of lading.  Please type another in "
         "its place.",
         "cmbName"},
        {[](PartyEntry& e) { e.city = "Ōsaka"; },
         "The character \"Ō\" cannot be printed on a bill of lading.  Please type another in "
         "its place.",
         "txtCity"},
    };
    for (const Row& r : rows) {
        PartyEntry e = good;
        r.spoil(e);
        const auto refusal = ValidateParty(t.db(), e);
        ASSERT_TRUE(refusal.has_value()) << r.message;
        EXPECT_EQ(refusal->message, r.message);
        EXPECT_EQ(refusal->focus, r.focus);
    }
    PartyEntry blanks = good;
    blanks.name = "  ";  // tested as it stands: blanks pass
    EXPECT_FALSE(ValidateParty(t.db(), blanks).has_value());
    // These names are near the one on file but not equal to it: a shorter one, a longer one and
    // one with two blanks inside. Only the blanks around a name are ignored, not those within it.
    for (const char* name : {"Acme", "ACME  FREIGHT", "Acme Freight Lines"}) {
        PartyEntry other = good;
        other.name = name;
        EXPECT_FALSE(ValidateParty(t.db(), other).has_value()) << name;
    }
    PartyEntry itself = good;  // the party edited keeps its own name, in any letters
    itself.name = "ACME FREIGHT";
    itself.key = 1;
    itself.address = "Zürich Straße 1 – Süd";  // Windows-1252 letters and dash print
    EXPECT_FALSE(ValidateParty(t.db(), itself).has_value());
}

TEST(CommodityEntries, RefusalsWithTheirTitles) {
    BillTestDb t({CommodityRow(1, "Bolts")});
    struct Row {
        const char* description;
        const char* weight;
        const char* cls;
        const char* message;
        const char* title;
        const char* focus;
    };
    // The class is compared as text and not as a number, so "100 " and "100.0" are refused.
    // Descriptions are compared without regard to case or outer blanks, and the message quotes the
    // stored spelling. The titles "Error" and "Error!" differ from case to case and are compared
    // exactly.
    const Row rows[] = {
        {"", "25", "70", "Every commodity must have a name.", "Error!", "cmbName"},
        {"Nuts", "", "70", "Every commodity must include a weight.", "Error", "txtweight"},
        {"Nuts", "0", "70", "Every commodity must include a positive weight value.", "Error!",
         "txtweight"},
        {"Nuts", "25", "100 ", "Illegal NMFC class.", "Error!", "cmbCommClass"},
        {"Nuts", "25", "100.0", "Illegal NMFC class.", "Error!", "cmbCommClass"},
        {"Nuts", "25", "", "Illegal NMFC class.", "Error!", "cmbCommClass"},
        {" Bolts", "25", "70",
         "A commodity described as Bolts is already on file.  Please choose it from the list, "
         "or give this commodity another description.",
         "Error", "cmbName"},
        {"BOLTS ", "25", "70",
         "A commodity described as Bolts is already on file.  Please choose it from the list, "
         "or give this commodity another description.",
         "Error", "cmbName"},
        {"Bolts \xE2\x86\x92 M8", "25", "70",
         "The character \"\xE2\x86\x92\" cannot be printed on a bill of lading.  Please type "
         "another in its place.",
         "Error", "cmbName"},
    };
    for (const Row& r : rows) {
        // The values are description, unit weight, NMFC number and class; a fifth, where given, is
        // the key of the commodity being edited.
        const auto refusal = ValidateCommodity(t.db(), {r.description, r.weight, "", r.cls});
        ASSERT_TRUE(refusal.has_value()) << r.message;
        EXPECT_EQ(refusal->message, r.message);
        EXPECT_EQ(refusal->title, r.title);
        EXPECT_EQ(refusal->focus, r.focus);
    }
    // The NMFC number is checked for printable characters too, and the focus leads to its box
    // because the clerk could not see the cause. An empty NMFC number is accepted, as the next
    // call shows.
    const auto nmfc = ValidateCommodity(t.db(), {"Nuts", "25", "1333\xE2\x80\x8B", "70"});
    ASSERT_TRUE(nmfc.has_value());  // a zero-width space, invisible in the box
    EXPECT_EQ(nmfc->focus, "txtNMFC");
    EXPECT_FALSE(ValidateCommodity(t.db(), {"Nuts", "25", "", "77.5"}).has_value());
    // Key 1 is Bolts itself, so the commodity keeps its description when edited, even in other
    // letters; without the key the same text would be a duplicate.
    EXPECT_FALSE(ValidateCommodity(t.db(), {"Bolts", "25", "", "77.5", 1}).has_value());
    EXPECT_FALSE(ValidateCommodity(t.db(), {"bolts", "25", "", "77.5", 1}).has_value());
}

// The printed form shows Windows-1252: Latin letters with their accents,
// the euro sign, curly quotes and dashes, line breaks; nothing else.
TEST(PrintableText, TheFirstCharacterTheFormCannotShow) {
    struct Row {
        const char* text;
        // The whole UTF-8 sequence of the first character that cannot be printed, so that a
        // message can quote it; empty when the text prints as it stands.
        std::optional<std::string> unprintable;
    };
    // Only the first offender is reported: "Ō" and not the "Ł" after it. Tab, carriage return and
    // line feed pass, but the bell does not. C2 81 is well-formed UTF-8 for a control character
    // that Windows-1252 has no place for, so it is returned as it is. A sequence cut short or
    // overlong is no character at all, and U+FFFD (EF BF BD) is returned in its place, which keeps
    // the message valid UTF-8.
    const Row rows[] = {
        {"Érable & Fils Ltée, 12 Rue Saint-Paul", std::nullopt},
        {"\xE2\x82\xAC 5 \xE2\x80\x9C"
         "fragile\xE2\x80\x9D \xE2\x80\x94 \xC5\xB8",
         std::nullopt},
        {"Dock 4\r\nCall first\tplease", std::nullopt},
        {"Ōsaka Łódź", "Ō"},
        {"Pallets \xF0\x9F\x93\xA6", "\xF0\x9F\x93\xA6"},
        {"bell \x07", "\x07"},
        {"C1 control \xC2\x81", "\xC2\x81"},
        {"cut short \xC3", "\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "\xEF\xBF\xBD"},
        {"", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(UnprintableCharacter(r.text), r.unprintable) << r.text;
}

}  // namespace
}  // namespace tw
