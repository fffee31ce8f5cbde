#pragma once
// The names of the form fields on the bill front template that the bill
// printing fills: the heading and party fields, then five commodity lines.

#include <string>
#include <vector>

namespace tw::test {

inline std::vector<std::string> BillFormFieldNames() {
    std::vector<std::string> names = {"Date",
                                      "SN#",
                                      "ProNumber",
                                      "PO#",
                                      "ShpName",
                                      "ShpAddress",
                                      "ShpCityStateZip",
                                      "ConName",
                                      "ConAddress",
                                      "ConCityStateZip",
                                      "BillName",
                                      "BillAddress",
                                      "BillCityStateZip",
                                      "SpecialInstructions",
                                      "TotalUnits",
                                      "TotalWeight"};
    for (int line = 1; line <= 5; ++line) {
        const std::string n = std::to_string(line);
        for (const char* field : {"Units", "HazMat", "NMFC", "Class", "Weight"})
            names.push_back(field + n);
        names.push_back("Description" + n + "-1");
    }
    return names;
}

}  // namespace tw::test
