// tw-quote answers each request as the main window answers a shipment typed
// into it at a fresh start. A Puerto Rico request that names no exit port
// gets the port the exit-port window preselects (Done pressed at once):
// Jacksonville from an origin whose service centre begins with N or L
// (10001, centre NNE), Elizabeth otherwise (60601, centre ICH); the ports
// are named by place or by gateway ZIP. A C.O.D. request is asked its
// amount whatever the request before it picked, and a request without
// picks quotes as at a fresh start.

#include <gtest/gtest.h>

#include <string>

#include "QuoteHarness.h"
#include "support/SampleTariff.h"

namespace {

tw::QuoteRequest shipment(const std::string& origin, const std::string& dest) {
    tw::QuoteRequest r;
    r.origin = origin;
    r.dest = dest;
    r.lines[0].weight = "800";
    r.lines[0].cls = "100";
    return r;
}

tw::QuoteRequest toPuertoRico(const std::string& origin, const std::string& port) {
    tw::QuoteRequest r = shipment(origin, "00901");
    r.oceanCube = "100";
    r.puertoRicoPort = port;
    return r;
}

tw::QuoteRequest cod(const std::string& amount) {
    tw::QuoteRequest r = shipment("60601", "30301");
    r.picks = {"C.O.D."};
    r.codAmount = amount;
    return r;
}

bool refused(const std::string& quote) {
    return quote.find("\"error\"") != std::string::npos;
}

class QuoteHarnessRequests : public ::testing::Test {
protected:
    tw::test::SampleTariff m_sample;
    tw::QuoteHarness m_harness{m_sample.state()};
};

TEST_F(QuoteHarnessRequests, anUnnamedExitPortIsTheOneTheWindowPreselects) {
    struct Case {
        const char* origin;
        const char* port;
        const char* samePortAs;
    };
    const Case cases[] = {
        {"10001", "", "Jacksonville"},       // centre NNE: Jacksonville preselected
        {"10001", "32254", "Jacksonville"},  // Jacksonville's gateway
        {"10001", "07072", "Elizabeth"},     // Elizabeth's gateway
        {"60601", "", "Elizabeth"},          // centre ICH: Elizabeth preselected
        {"60601", "07072", "Elizabeth"},    {"60601", "32254", "Jacksonville"},
    };
    for (const Case& c : cases) {
        const std::string quoted = m_harness.quote(toPuertoRico(c.origin, c.port));
        EXPECT_FALSE(refused(quoted)) << c.origin << " port '" << c.port << "': " << quoted;
        EXPECT_EQ(quoted, m_harness.quote(toPuertoRico(c.origin, c.samePortAs)))
            << c.origin << " port '" << c.port << "'";
    }
    // The two ports quote differently, so the comparisons above tell them apart.
    for (const char* origin : {"10001", "60601"}) {
        EXPECT_NE(m_harness.quote(toPuertoRico(origin, "Jacksonville")),
                  m_harness.quote(toPuertoRico(origin, "Elizabeth")))
            << origin;
    }
    EXPECT_TRUE(refused(m_harness.quote(toPuertoRico("60601", "Miami"))));
}

TEST_F(QuoteHarnessRequests, eachRequestStartsAsAFreshShipment) {
    const std::string plain = m_harness.quote(shipment("60601", "30301"));
    const std::string small = m_harness.quote(cod("5000"));
    const std::string large = m_harness.quote(cod("20000"));
    EXPECT_NE(small, large) << "the second C.O.D. request was not asked its amount";
    EXPECT_EQ(m_harness.quote(cod("5000")), small);
    tw::QuoteRequest liftgate = shipment("60601", "30301");
    liftgate.picks = {"Liftgate service"};
    EXPECT_NE(m_harness.quote(liftgate), plain);
    EXPECT_EQ(m_harness.quote(shipment("60601", "30301")), plain);
    for (const std::string& quote : {plain, small, large}) EXPECT_FALSE(refused(quote)) << quote;
}

}  // namespace
