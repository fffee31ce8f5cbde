// The service-centre finder's lookup on the sample tariff: a ZIP is sought
// whole in Fullzip; anything else, with its blanks removed and in capitals,
// by its first five characters and then its first four; the centre found
// is read from svcctrs and its numbers carry their captions.

#include <gtest/gtest.h>

#include <string>

#include "support/SampleTariff.h"
#include "utilities/ServiceCenterFinder.h"

namespace tw {
namespace {

class ServiceCenterFinderTest : public ::testing::Test {
protected:
    test::SampleTariff sample;
};

TEST_F(ServiceCenterFinderTest, FindsTheServingCentreWithItsLines) {
    struct Case {
        const char* typed;
        const char* why;
        const char* sic;
        ServiceCentreLines lines;
    } cases[] = {
        {"60601",
         "US ZIP, sought whole",
         "ICH",
         {"Chicago Service Center", "3541 Terminal Rd", "Chicago, IL 60601",
          "Phone: (450) 555-0113", "FAX:  (450) 555-0213", "Toll Free:  1-800-555-0113"}},
        {"12345-6789",
         "not numeric: first five, 12345; no toll-free number",
         "NAL",
         {"Albany Service Center", "7130 Industrial Pkwy", "Albany, NY 12201",
          "Phone: (911) 555-0120", "FAX:  (911) 555-0220", "Toll Free:  "}},
        {"a0a 1a0",
         "postal code: A0A1A0, first five A0A1A found",
         "CSJ",
         {"St. John's Service Center", "2283 Commerce Dr", "St. John's, NL A1A",
          "Phone: (208) 555-0169", "FAX:  (208) 555-0269", "Toll Free:  1-800-555-0169"}},
        {"K1A 0B1",
         "K1A0B not held, first four K1A0 found",
         "COT",
         {"Ottawa Service Center", "1839 Logistics Blvd", "Ottawa, ON K1A", "Phone: (352) 555-0157",
          "FAX:  (352) 555-0257", "Toll Free:  1-800-555-0157"}},
        {"E9A1Z9",
         "first four E9A1; the centre has no FAX number",
         "CBI",
         {"Baie-Sainte-Anne Service Center", "359 Freight Way", "Baie-Sainte-Anne, NB E9A",
          "Phone: (572) 555-0117", "FAX:  ", "Toll Free:  1-800-555-0117"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ": " + c.why);
        const FinderResult r = FindServiceCentre(sample.state(), c.typed);
        ASSERT_EQ(r.outcome, FinderOutcome::Found);
        EXPECT_EQ(r.centreCode, c.sic);
        ASSERT_TRUE(r.centre.has_value());
        EXPECT_EQ(r.centre->name, c.lines.name);
        EXPECT_EQ(r.centre->address, c.lines.address);
        EXPECT_EQ(r.centre->cityStateZip, c.lines.cityStateZip);
        EXPECT_EQ(r.centre->phone, c.lines.phone);
        EXPECT_EQ(r.centre->fax, c.lines.fax);
        EXPECT_EQ(r.centre->tollFree, c.lines.tollFree);
    }
}

TEST_F(ServiceCenterFinderTest, CodesNotInFullzipAreNotOnFile) {
    // 99999 is a numeric code Fullzip lacks; "6060" is sought whole as a
    // number, so it does not fall back to a prefix; "ZZ9 9ZZ" has neither
    // its five nor its four characters held; an empty box is not numeric
    // and matches nothing.
    for (const char* typed : {"99999", "6060", "ZZ9 9ZZ", ""}) {
        SCOPED_TRACE(typed);
        const FinderResult r = FindServiceCentre(sample.state(), typed);
        EXPECT_EQ(r.outcome, FinderOutcome::NotOnFile);
        EXPECT_EQ(r.centreCode, "BZC");
        EXPECT_FALSE(r.centre.has_value());
    }
}

TEST_F(ServiceCenterFinderTest, ACentreWithoutItsSvcctrsRowIsMissingNotFound) {
    sample.state().db().dbTariff->execute("INSERT INTO Fullzip (zip, SIC) VALUES (?, ?)",
                                          {std::string("99998"), std::string("QQQ")});
    const FinderResult r = FindServiceCentre(sample.state(), "99998");
    EXPECT_EQ(r.outcome, FinderOutcome::CentreMissing);
    EXPECT_EQ(r.centreCode, "QQQ");
    EXPECT_FALSE(r.centre.has_value());
}

}  // namespace
}  // namespace tw
