#pragma once
// The generated sample tariff with a few stored bills of lading, for the
// rating and printing of stored bills. Parties (key, ZIP or postal code):
// 1 Chicago 60601, 2 Atlanta 30301, 3 Toronto M5V2T6 (stored "m5v 2t6"),
// 4 Nunavut X0A0H0, 5 New York 10001, 6 Anchorage 99501, 7 a bill-to party
// in Chicago whose city is stored with a trailing blank. Commodities: 1
// machine parts class 85 (25 lb a unit), 2 paint class 55, hazardous. Bills:
//   1001 Chicago -> Atlanta: 2 units of parts 1200 lb, 1 of paint 300 lb;
//        bill-to party 7, two lines of instructions
//   1002 Chicago -> Toronto: 4 units of parts 800 lb
//   1003 New York -> Nunavut (a lane nobody serves): 1 unit of parts 100 lb
//   1004 Chicago -> Anchorage: 1 unit of parts 500 lb
//   1005 Toronto -> Chicago: three lines, 500, 250 and 40 lb, no notes row
// The printed files go to a scratch output folder.

#include <optional>
#include <string>

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"
#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "quotes/RateShipment.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"

namespace tw::test {

class SampleBills {
public:
    SampleBills() {
        state().paths.outputDir = (m_output.path() / "out").string();
        Database& db = *state().db().dbTariff;
        auto party = [&db](const char* name, const char* address, const char* city, const char* st,
                           const char* zip, int role) {
            SaveParty(db, PartyRecord{0, name, address, city, st, zip, role}, false);
        };
        party("Windy City Supply", "200 W Madison St", "Chicago", "IL", "60601", 1);
        party("Peach State Foods", "55 Peachtree Rd", "Atlanta", "GA", "30301", 2);
        party("Érable & Fils Ltée", "12 Rue King", "Toronto", "ON", "m5v 2t6", 3);
        party("Nunavut Outfitters", "1 Airport Rd", "Iqaluit", "NU", "X0A0H0", 2);
        party("Empire Goods", "5 Broadway", "New York", "NY", "10001", 1);
        party("Anchorage Marine", "9 Harbor Way", "Anchorage", "AK", "99501", 2);
        party("Lakeside Billing", "77 Lake Shore Dr", "Chicago ", "IL", "60611", 4);
        SaveCommodity(db, CommodityRecord{0, "Machine parts", "133300", "85", 25, 0}, false);
        SaveCommodity(db, CommodityRecord{0, "Paint, flammable", "149980", "55", 50, 1}, false);
        auto bill = [&db](const char* number, RecordKey shipper, RecordKey consignee,
                          RecordKey billTo, std::optional<std::string> notes,
                          std::vector<BillLine> lines) {
            BillRecord b;
            b.BLNumber = number;
            b.Date = "12/17/26";
            b.ProNumber = "123456782";
            b.PONbr = "PO-" + std::string(number);
            b.ShipperID = shipper;
            b.ConsigneeID = consignee;
            b.BillToID = billTo;
            b.Instructions = std::move(notes);
            b.Lines = std::move(lines);
            SaveBill(db, b, false);
        };
        bill("1001", 1, 2, 7, "Call before delivery\r\nDock 4 only",
             {{1, "2", "1200"}, {2, "1", "300"}});
        bill("1002", 1, 3, 0, std::nullopt, {{1, "4", "800"}});
        bill("1003", 5, 4, 0, std::nullopt, {{1, "1", "100"}});
        bill("1004", 1, 6, 0, std::nullopt, {{1, "1", "500"}});
        bill("1005", 3, 1, 0, std::nullopt, {{1, "20", "500"}, {1, "10", "250"}, {2, "1", "40"}});
    }

    AppState& state() { return m_tariff.state(); }
    std::filesystem::path outputFolder() const { return m_output.path() / "out"; }

private:
    SampleTariff m_tariff;
    TempDir m_output;
};

// A quote window that is closed with Done at once, counting its showings;
// the C.O.D. amount dialog answered with codAmount.
class DoneQuoteHost : public QuoteWindowHost {
public:
    QuoteOutcome ShowQuoteWindow(QuoteSheet&) override {
        ++shown;
        return outcomes.empty() ? QuoteOutcome::Done : next();
    }
    float AskCodAmount(std::optional<float> lastAmount) override {
        ++codAsked;
        codOffered = lastAmount;
        return codAmount;
    }
    void ShowDiscountProfiles() override {}

    std::vector<QuoteOutcome> outcomes;  // the answers before Done, in order
    int shown = 0;
    float codAmount = 0;
    int codAsked = 0;
    std::optional<float> codOffered;  // the amount the latest asking offered

private:
    QuoteOutcome next() {
        const QuoteOutcome outcome = outcomes.front();
        outcomes.erase(outcomes.begin());
        return outcome;
    }
};

}  // namespace tw::test
