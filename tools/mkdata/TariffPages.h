#pragma once
// The tariff item pages quote the charges the program charges: the pages
// under Drelin199/ carry placeholders that are filled from the same rows
// the generator writes into `accessorials` and `tblConfig`, so a page can
// never disagree with a quote.
//
// Placeholders:
//   {{charges:NAME}}    the charge rows of the accessorial NAME: "Per 100
//                       pounds", "Minimum" and, when it has one, "Maximum";
//                       a service with no rate per 100 pounds is "Per
//                       shipment" at its minimum
//   {{NAME|Minimum}}    one amount of the row ("$25.00"); also "per cwt"
//                       and "maximum"
//   {{NAME|percent}}    the row's "per cwt" as a percentage of an amount
//                       (C.O.D.: 0.03 is "3%")
//   {{setting:KEY|percent}}  a fraction setting as a percentage (0.20 is "20%")

#include <filesystem>

namespace mkdata {

// Fills the placeholders of every page under <appDir>/Drelin199/; an
// unknown placeholder, service or setting stops the generator.
void writeTariffPages(const std::filesystem::path& dataDir, const std::filesystem::path& appDir);

}  // namespace mkdata
