/*
 * Holds the texts and item numbers of the four quick reference pages and answers lookups on them.
 * The page builders fill the rows through small helpers, and QuickReferencePage keeps the result
 * for the life of the program. A click travels from page and charge index through ChargeItem to a
 * tariff item, then through ChargePosition to a place in the caller's topic list. The charge index
 * is the key of that path, so it must stay unique among the charges of one page.
 */
#include "utilities/QuickReference.h"

namespace tw {

namespace {

using Kind = QuickRefText::Kind;

// The index is what ChargeItem later matches, not a position on the page. The family stays empty,
// as it does for loose charges.
QuickRefText charge(int index, std::string text) {
    return {Kind::Charge, index, std::move(text), {}};
}
// Looks like a charge and shares its numbering, but ChargeItem passes over this kind, so a click
// on it leads to the first entry of the item list rather than to its row's item.
QuickRefText loose(int index, std::string text) {
    return {Kind::LooseCharge, index, std::move(text), {}};
}
// Notes are numbered within their own family, so a note may carry the same index as a charge on
// the same page. A negative index means that the family name alone identifies the label.
QuickRefText note(std::string family, int index, std::string text) {
    return {Kind::Note, index, std::move(text), std::move(family)};
}

// The outer list of lines runs down the page and each inner list runs across. Construction Site
// puts charges 7 and 8 in one inner list, so they stand side by side, while C.O.D. puts 4 and 5 in
// two lists, one below the other. The item number is given twice, as text in the reference and as
// the number a click uses, so both must be changed together.
QuickRefRow row(std::string service, std::string reference, const char* referenceLabel,
                std::int64_t item, std::vector<std::vector<QuickRefText>> lines) {
    return {std::move(service), std::move(reference), referenceLabel, item, std::move(lines)};
}

// The two tips differ only in the capital of "Reference": AD and SZ use the first, EL and MR the
// second. The blanks at both ends are part of the text.
constexpr const char* kDoneTip = "  Finished looking at the Quick Reference Rules Tariff  ";
constexpr const char* kDoneTipLower = "  Finished looking at the Quick reference Rules Tariff  ";

// An item number does not identify a row across pages: 206 and 219 appear here and again on MR.
// The reference label is spelled "label2" here and on MR but "Label2" on EL and SZ, and one row
// here uses "Label5", so the name is passed for each row.
QuickRefPageData pageAD() {
    const char* r = "label2";
    return {QuickRefPage::AD,
            "frmQckAD",
            kDoneTip,
            {
                row("Advancing Charges", "(Item 203)  (ACX)", r, 203,
                    {{charge(0, "3% of advanced amount; $55.00 minimum")}}),
                row("After Business Hours", "(Item 225)  (OAH Pickup) (DAH Delivery)", r, 225,
                    {{charge(1, "$74.00 per man hour (min chg on 4 hours service)")}}),
                row("Blind Shipments", "(Item 241)", r, 241,
                    {{charge(2, "$68.50 will apply in conjunction with all other applicable ")},
                     {loose(3, "charges")}}),
                row("C.O.D.", "(Item 206) (COD) (CCD) ", r, 206,
                    {{charge(4, "3% of COD amount; $55.00 minimum")},
                     {charge(5, "$55.00 per shipment for cancel or change")}}),
                row("Consolidation Handling Charge", "(Item 217) (HCC)", r, 217,
                    {{charge(6, "$2.25/CWT; $30.0 minimum")}}),
                row("Construction Site, etc.", "(Item 201) (CSD)", r, 201,
                    {{charge(7, "$98.00 per shipment or $5.50/CWT"),
                      loose(8, "(Whichever is greater)")}}),
                row("Container Freight Station", "(Item 219) (OCF) (DCF)", "Label5", 219,
                    {{charge(15, "US Ports:  Full Service - $41.50 per shipment")}}),
                row("Halvorn Guaranteed Service", "(Item 200)", r, 200,
                    {{charge(9,
                             "20% surcharge on linehaul charges for guarantee of delivery with "
                             "Halvorn Freight standard transit time")}}),
                row("Corrections to Bills of Lading", "(Item 205)  (CBL)", r, 205,
                    {{charge(10,
                             "$19.00 per correction made to original, received within 30 days "
                             "of pickup")}}),
                row("Detention with Power", "(Item 211) (ODD) (DWD)", r, 211,
                    {{charge(11, "$29.00/15 minutes LTL; $35.50 minimum")}}),
                row("Detention Without Power", "(Item 212) (ODW Origin) (DDW Destination)", r, 212,
                    {{charge(12, "$86.00 per day")}}),
                row("Diversion to Another Carrier", "(Item 213) (DMA)", r, 213,
                    {{charge(13,
                             "$49.00/labor hour; $90.50 minimum (loading or unloading vehicle); "
                             "$11.00/CWT; $90.50 minimum (delivery service)")}}),
            }};
}

// Charge indexes follow neither the row order nor a closed range: this page starts with 9 and then
// 41. They are lookup keys, so moving a row must not renumber them. An index means something only
// together with its page: 9 is item 238 here and item 200 on AD.
QuickRefPageData pageEL() {
    const char* r = "Label2";
    return {
        QuickRefPage::EL,
        "frmQckEL",
        kDoneTipLower,
        {
            row("Excessive Length", "(Item 238) (ELS) ", r, 238,
                {{charge(9, " $29.00/shipment (14 feet or more)")}}),
            row("Excessive Value", "(Item 227) (EVC) ", r, 227,
                {{charge(41,
                         "3% of declared value in excess of the initial max.liability; 55.00 "
                         "minimum")}}),
            row("Exhibition Sites Pickup or Delivery", "(Item 226)  (PEO Pickup) (PED Delivery)", r,
                226, {{charge(0, "$8.00/CWT;  $78.50 minimum")}}),
            row("Extra Labor - Loading or Unloading", "(Item 214)  (ELO Pickup) (ELD Delivery)", r,
                214, {{charge(1, "$49.00/labor hour; $149.000 minimum")}}),
            row("Hazardous Materials", "(Item 232) (ZHM) ", r, 232,
                {{charge(5, "$5.00/mile;  $33.50 per permit; $20.00 per shipment")}}),
            row("High Cost Delivery Regions Surcharge", "(Item 235)", r, 235,
                {{charge(2, "$3.50/CWT; $15.50 Min; $64.50 Max; (I/B Shipments only)")}}),
            row("Homeland Security", "(Item 236) (HMS) ", r, 236,
                {{charge(7, "$12.00 per shipment")}}),
            row("In-Bond Freight (U.S.)", "(Item 209) (CIB)", r, 209,
                {{charge(8,
                         "$2.75/CWT; $98.00 min; $246.00 max; $150.00 (TIR CARNET); $57.50 "
                         "(in Bond seals); $47.00/shipment (Customs Release form); $246.00 "
                         "max (multiple forms)")}}),
            row("Inside Pickup and Delivery", "(Item 216)  (DID Delivery)", r, 216,
                {{charge(4, "$7.00/CWT; $41.00 minimum")}}),
            row("Island Delivery Fee", "(Item 237)", r, 237, {{charge(10, "$92.50 per shipment")}}),
            row("Late Payment Charge", "(Item 207)", r, 207,
                {{charge(11, "If no payment within 15 days -- 1.5% added to balance monthly")}}),
            row("Lift Gate Service", "(Item 218) (OLG Pickup) (DLG Dlvy)", r, 218,
                {{charge(12, "  $5.50/CWT; $117.00 minimum")}}),
        }};
}

QuickRefPageData pageMR() {
    const char* r = "label2";
    return {
        QuickRefPage::MR,
        "frmQckMR",
        kDoneTipLower,
        {
            row("Lineal Foot Application", "(Item 234)", r, 234,
                {{note("Label1", 10, "Miles"), note("Label1", 11, "Per Mile Rate (in cents)")},
                 {charge(7, "1200 or less "), charge(27, "11 cents")},
                 {charge(8, "Over 1200 Miles"), charge(10, "8 cents")},
                 {charge(2,
                         "When a LTL shipment, or a portion thereof, requires 18 feet or more "
                         "of loading space, charges shall be computed by applying the mileage "
                         "rates named herein.")},
                 {note("Label5", -1,
                       "(1) Applies on any single or combination of trailer equipment")},
                 {charge(3, "(2) Mileage will be obtained from HGB 100 series tariff")},
                 {charge(23,
                         "Each shipment rated from this item will be subject to an absolute "
                         "minimum charge of $390.00 or otherwise applicable pricing "
                         "provisions, which ever is higher.   The absolute minimum charge and "
                         "rate per mile  is not subject to further discount.")}}),
            row("Mine and Remote Government Delivery Sites", "(Item 202) (DMS) ", r, 202,
                {{charge(5, "$177.00 / Shipment or $5.00/CWT (Whichever  is greater)")}}),
            row("Notification Prior to Delivery", "(Item 221)  (DNC)", r, 221,
                {{charge(0, "$30.50 per notification")}}),
            row("Order Notify Shipments", "(Item 206) (ONX)", r, 206,
                {{charge(1, "3% of Order Notify Amt.;  $253.00 minimum")}}),
            row("Pier and Wharf", "(Item 219)  (OPW Pickup) (DPW Delivery)", r, 219,
                {{charge(4, "US Ports:  Full service-$7.00/CWT; $122.00 minimum")}}),
            row("Reconsignment or Diversion", "(Item 228) (ORC Origin)  (RCD Destination)", r, 228,
                {{charge(6,
                         "Change in documentation - $53.00 per shipment PLUS transportation "
                         "to deliver to new destination under HLVN599")}}),
        }};
}

// Sorting or Segregating shows its rate and its minimum as two charges, 1 and 2, which both open
// item 222.
QuickRefPageData pageSZ() {
    const char* r = "Label2";
    return {QuickRefPage::SZ,
            "frmQckSZ",
            kDoneTip,
            {
                row("Redelivery", "(Item 229)  (RED)", r, 229,
                    {{charge(15, "$7.00/CWT; $53.00 minimum; $681.50 maximum")}}),
                row("Re-Labeling", "(Item 220) (ORL Origin)  (DRL Dest)", r, 220,
                    {{charge(13, "$3.25/package; $53.00 minimum")}}),
                row("Residential Delivery", "(Item 224) (RSO Pickup) (RSD Delivery)", r, 224,
                    {{charge(11,
                             "$7.50/CWT; $73.50 minimum; $387.50 maximum per shipment or "
                             "trailer")}}),
                row("Single Shipments", "(Item 230) (SSC)", r, 230,
                    {{charge(0, "$25.50 per shipment")}}),
                row("Sorting or Segregating", "(Item 222) (OSS Origin) (SRT Destination)", r, 222,
                    {{charge(1, "$1.60/CWT")}, {charge(2, "$53.00 minimum per shipment")}}),
                row("Standard Delivery Service Guarantee", "(Item 24)", r, 24,
                    {{charge(16, "No charge on HLVN-599 tarriff to direct points")}}),
                row("Storage", "(Item 231) (OST Origin) (DST Destination)", r, 231,
                    {{charge(5, "$3.25/CWT/24 hours; $74.00 minimum/day")}}),
                row("Sufferance (Canada)", "(Item 210) (SWC)\n(SWR)\n(SWE)\n(SWH)\n(SWS)", r, 210,
                    {{charge(6,
                             "$1.60 (US)/CWT;  $19.00 Min (NB, ON, QC);\n"
                             "$1.60 (US)/CWT;  $38.00 Min (AB, BC, MB, NL, NT, NS, NU, PE, SK, "
                             "YT)\n"
                             "examination fee $83.50\n"
                             "handling fee $2.50/CWT; $39.00 minimum\n"
                             "storage fee $2.50/CWT per day; $33.50 minimum per day")}}),
                row("Weighing of Shipments", "(Item 239)", r, 239,
                    {{charge(7, "$19.00 weight not on bill; $19.00 reweigh of shipment")}}),
            }};
}

}  // namespace

const QuickRefPageData& QuickReferencePage(QuickRefPage page) {
    // The pages are built on the first call and then shared, so the returned reference stays valid
    // until the program ends. The array must list the pages in the order of the enum, because the
    // enum value is used directly as the subscript.
    static const QuickRefPageData pages[] = {pageAD(), pageEL(), pageMR(), pageSZ()};
    return pages[static_cast<int>(page)];
}

std::optional<QuickRefPage> NeighbourPage(QuickRefPage page, bool down) {
    // The pages count from AD as 0 to SZ as 3. Going down from SZ gives 4 and going up from AD
    // gives -1, and both fall outside the range and yield none. A page added after SZ would need
    // this upper bound moved as well as a place in the page array.
    const int next = static_cast<int>(page) + (down ? 1 : -1);
    if (next < static_cast<int>(QuickRefPage::AD) || next > static_cast<int>(QuickRefPage::SZ))
        return std::nullopt;
    return static_cast<QuickRefPage>(next);
}

// Searches the rows from top to bottom and returns the item of the row that holds the charge. On
// AD, index 5 gives 206, while index 3 gives none although its row has item 241, because that text
// is a loose charge.
std::optional<std::int64_t> ChargeItem(QuickRefPage page, int index) {
    for (const QuickRefRow& r : QuickReferencePage(page).rows) {
        for (const auto& line : r.lines) {
            for (const QuickRefText& t : line) {
                if (t.kind == Kind::Charge && t.index == index) return r.item;
            }
        }
    }
    return std::nullopt;
}

// Position 0 is the first entry and doubles as the fallback. A charge without an item returns it
// without a look at the list, so a result of 0 does not show that the list has any entry.
int ChargePosition(const std::vector<Topic>& items, QuickRefPage page, int index) {
    const std::optional<std::int64_t> item = ChargeItem(page, index);
    if (!item) return 0;
    return PositionOfItem(items, *item).value_or(0);
}

// The date is inserted exactly as passed in, so the caller decides its format.
std::string QuickReferenceCaption(const std::string& effectiveDate) {
    return "Rates and Charges for Accessorial and Terminal Services (effective " + effectiveDate +
           ")";
}

}  // namespace tw
