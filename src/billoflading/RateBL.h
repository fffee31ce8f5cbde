#pragma once
// Rating a stored bill of lading: the shipper becomes the origin, the
// consignee the destination, the bill's lines (their stored weights and
// their commodities' classes) the shipment's lines; then the rating
// orchestrator rates it as the main window's Rate command would, mapping
// the bill's own classes through the FAK profile. The bill is a shipment of
// its own, so a C.O.D. amount is asked for it afresh.

#include <cstdint>
#include <string>

namespace tw {

struct AppState;
class Prompter;
class QuoteSheet;
class QuoteWindowHost;
struct ShipmentEntries;

inline constexpr std::uint8_t kRateAndShow = 0;  // the bill window's Rate command
inline constexpr std::uint8_t kRateOnly = 1;     // rates printed with the bill

// What a rating of a stored bill works with.
struct BillRatingCall {
    Prompter& prompter;
    // Shows the quote (kRateAndShow) and asks for a C.O.D. amount.
    QuoteWindowHost& host;
    // Filled from the bill before the quote is built; the host's re-ratings
    // read it.
    ShipmentEntries& entries;
    // The quote of a kRateOnly rating.
    QuoteSheet& sheet;
    // The bill window's special-discount switch: while a bill is printed
    // (BillOfLadingState.PrintingBill) every break is rated at BL_Discount.
    bool specialDiscount = false;
};

// Rates the stored bill with the number. kRateAndShow shows the quote
// modally (and its re-ratings) until it is closed; kRateOnly leaves the
// filled quote in call.sheet. Returns whether the bill was rated. A bill,
// party or commodity not on file, a point the tariff does not know, a
// destination in Alaska, Hawaii or Puerto Rico (those need the main
// window's questions) and a lane nobody serves are refused with a message;
// only the last leaves the bill's points and rate base in the rating state.
bool RateBL(AppState& state, std::uint8_t mode, const std::string& billNumber,
            BillRatingCall& call);

}  // namespace tw
