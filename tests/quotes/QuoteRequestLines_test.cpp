// tw-quote's request lines: the JSON each line holds (every escape, UTF-8
// kept or made from \u escapes, nesting) and the refusal of a line that is
// not well-formed, naming the line and the column; then the request read
// from a line's fields.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "JsonValue.h"
#include "QuoteRequestLines.h"

namespace {

// The bytes of a text, for failure messages that show what a string held.
std::string bytes(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

TEST(JsonLine, stringsReadEveryEscapeIntoUtf8) {
    struct Case {
        const char* json;  // the value of member "s"
        std::string text;  // its UTF-8 bytes
    };
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("\"\\\/")", "\"\\/"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u007a")", "Az"},                // one byte each
        {R"("\u0000")", std::string(1, '\0')},      // a NUL stays in the text
        {R"("\u00e9")", "\xC3\xA9"},                // E9: 110 00011, 10 101001
        {R"("\u20AC")", "\xE2\x82\xAC"},            // 20AC: 1110 0010, 10 000010, 10 101100
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},  // 10000 + 3D*400 + 200 = 1F600
        {R"("\udbff\udfff")", "\xF4\x8F\xBF\xBF"},  // 10000 + 3FF*400 + 3FF = 10FFFF
        {"\"caf\xC3\xA9 \xF0\x9F\x98\x80\"", "caf\xC3\xA9 \xF0\x9F\x98\x80"},  // UTF-8 as is
        {R"("a\u00e9b\nc")",
         "a\xC3\xA9"
         "b\nc"},
    };
    for (const Case& c : cases) {
        const std::string line = std::string(R"({"s":)") + c.json + "}";
        try {
            const tw::JsonValue v = tw::ReadJson(line);
            EXPECT_TRUE(v["s"].isString()) << line;
            EXPECT_EQ(bytes(v["s"].text()), bytes(c.text)) << line;
        } catch (const tw::JsonError& e) {
            ADD_FAILURE() << line << " refused at column " << e.column() << ": " << e.what();
        }
    }
}

TEST(JsonLine, valuesNestAndANameGivenTwiceKeepsTheLastValue) {
    const tw::JsonValue v = tw::ReadJson(
        " {\"a\" : [ {\"b\":[\"x\",[true,false,null]]}, -12.5e+3 ],\r\n"
        "  \"k\":\"1\", \"o\":{}, \"k\":\"2\", \"e\":[] }\t");
    ASSERT_EQ(v["a"].items().size(), 2u);
    const tw::JsonValue& b = v["a"].items()[0]["b"];
    ASSERT_EQ(b.items().size(), 2u);
    EXPECT_EQ(b.items()[0].text(), "x");
    ASSERT_EQ(b.items()[1].items().size(), 3u);
    EXPECT_TRUE(b.items()[1].items()[0].isTrue());
    EXPECT_FALSE(b.items()[1].items()[1].isTrue());
    EXPECT_TRUE(b.items()[1].items()[2].isNull());
    EXPECT_EQ(v["a"].items()[1].numberText(), "-12.5e+3");
    EXPECT_EQ(v["k"].text(), "2");
    EXPECT_TRUE(v["o"].isObject());
    EXPECT_TRUE(v["e"].isArray());
    EXPECT_TRUE(v["missing"].isNull());
    EXPECT_FALSE(v.contains("missing"));
    std::string names;
    for (const auto& [name, value] : v.members()) names += name + " ";
    EXPECT_EQ(names, "a e k o ");
    // A leading byte-order mark is not part of the value.
    EXPECT_EQ(tw::ReadJson("\xEF\xBB\xBF{\"a\":\"1\"}")["a"].text(), "1");
}

TEST(JsonLine, malformedTextIsRefusedAtTheColumnWhereItGoesWrong) {
    struct Case {
        std::string json;
        std::size_t column;  // 1-based byte where reading stopped
        const char* fault;
    };
    const Case cases[] = {
        {"", 1, "a value is missing"},
        {R"({"a":"1",})", 10, "a member name is missing"},  // the } after the comma
        {R"({"a" "1"})", 6, "':' is missing"},
        {R"({"a":"1" "b":"2"})", 10, "',' or '}' is missing"},
        {R"({"a":["1" "2"]})", 11, "',' or ']' is missing"},
        {R"([1,])", 4, "not a value"},
        {R"({"a":"x)", 8, "not closed"},  // the end of the line
        {R"({"a":"x\)", 9, "not closed"},
        {"{\"a\":\"x\ty\"}", 8, "control character"},       // a raw tab at byte 8
        {R"({"a":"\x"})", 8, "unknown escape"},             // the x after the backslash
        {R"({"a":"\u12G4"})", 11, "four hex digits"},       // the G
        {R"({"a":"\uD83D"})", 13, "without its low half"},  // the closing quote
        {R"({"a":"\uD83Dx"})", 13, "without its low half"},
        {R"({"a":"\uD83D\u0041"})", 19, "without its low half"},  // after the second escape
        {R"({"a":"\uDE00"})", 13, "without its high half"},
        {"{\"a\":\"\xC0\xAF\"}", 7, "not UTF-8"},          // overlong "/"
        {"{\"a\":\"\xED\xA0\x80\"}", 7, "not UTF-8"},      // an encoded surrogate
        {"{\"a\":\"\xE2\x82\"}", 7, "not UTF-8"},          // cut short
        {"{\"a\":\"\xF4\x90\x80\x80\"}", 7, "not UTF-8"},  // past 10FFFF
        {"{\"a\":\"\xFF\"}", 7, "not UTF-8"},
        {R"({"a":1.})", 8, "after its point"},
        {R"({"a":.5})", 6, "not a value"},
        {R"({"a":-})", 7, "without digits"},
        {R"({"a":01})", 7, "',' or '}' is missing"},  // a leading zero ends the number
        {R"({"a":1e})", 8, "exponent"},
        {R"({"a":tru})", 6, "not a value"},
        {R"({"a":"1"} x)", 11, "after the end"},
        {R"({"a":"1"}{})", 10, "after the end"},
    };
    for (const Case& c : cases) {
        try {
            tw::ReadJson(c.json);
            ADD_FAILURE() << bytes(c.json) << " was read";
        } catch (const tw::JsonError& e) {
            EXPECT_EQ(e.column(), c.column) << bytes(c.json) << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos)
                << bytes(c.json) << ": " << e.what();
        }
    }
}

TEST(JsonLine, nestingTooDeepForAnyRequestIsRefusedNotFollowed) {
    // Deep enough to exhaust the stack if every level were followed.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    EXPECT_THROW(tw::ReadJson(deep), tw::JsonError);
    const std::string objects = [] {
        std::string s;
        for (int i = 0; i < 300000; ++i) s += "{\"a\":";
        return s + "1" + std::string(300000, '}');
    }();
    EXPECT_THROW(tw::ReadJson(objects), tw::JsonError);
    // A request's few levels are read.
    EXPECT_NO_THROW(tw::ReadJson(std::string(50, '[') + std::string(50, ']')));
}

// The error a file's text gives, or "" when it is read.
std::string refusal(const std::string& text) {
    try {
        tw::ReadQuoteRequests(text);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(QuoteRequestLines, aRefusedLineIsNamedByItsNumberInTheFile) {
    const std::string good = R"({"origin":"60601","dest":"30301"})";
    struct Case {
        std::string text;
        const char* refusal;
    };
    const Case cases[] = {
        // Blank lines count, as an editor numbers them.
        {good + "\n\n  \t\r\n" + R"({"origin":"6"0601"})" + "\n" + good, "line 4, column 14: "},
        {good + "\r\n" + R"({"origin":"60601")", "line 2, column 18: "},
        {good + "\n" + R"(["60601"])", "line 2: not a JSON object"},
        {R"("60601")", "line 1: not a JSON object"},
        {R"({"lines":[{},{},{},{},{},{}]})", "line 1: more than five lines"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.text).rfind(c.refusal, 0), 0u)
            << bytes(c.text) << " gave: " << refusal(c.text);
    }
    // Five lines, blank lines and a last line without its line end are read.
    const auto requests = tw::ReadQuoteRequests("\n" + good + "\n\n" + good + "\r\n" + good);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].dest, "30301");
    EXPECT_EQ(refusal(R"({"lines":[{},{},{},{},{}]})"), "");
}

TEST(QuoteRequestLines, eachFieldIsReadAsTheWindowWouldBeTyped) {
    const auto full = tw::ReadQuoteRequests(
        R"({"origin":"H2X1Y4","dest":"M5V 2T6","lines":[{"weight":"800","class":"70"},)"
        R"({"weight":"300","density":"12.5"},{"weight":"5","class":""}],)"
        R"("picks":["Liftgate service","C.O.D."],"cod_amount":"500",)"
        R"("settings":{"Zeta":"1","Alpha":"\u00e9"},"canadian_funds":true,"ocean_cube":"100",)"
        R"("hawaii":{"offshore_only":true,"dock_drop":false,"barge":true,"will_call":true},)"
        R"("military":"yes","pr_port":"Elizabeth"})");
    ASSERT_EQ(full.size(), 1u);
    const tw::QuoteRequest& r = full[0];
    EXPECT_EQ(r.origin, "H2X1Y4");
    EXPECT_EQ(r.dest, "M5V 2T6");
    EXPECT_EQ(r.lines[0].weight, "800");
    EXPECT_EQ(r.lines[0].cls, std::optional<std::string>("70"));
    EXPECT_EQ(r.lines[1].density, "12.5");
    EXPECT_EQ(r.lines[1].cls, std::nullopt);  // no class given: the saved default
    EXPECT_EQ(r.lines[2].cls, std::optional<std::string>(""));
    EXPECT_EQ(r.picks, (std::vector<std::string>{"Liftgate service", "C.O.D."}));
    EXPECT_EQ(r.codAmount, "500");
    using Setting = std::pair<std::string, std::string>;
    EXPECT_EQ(r.settings, (std::vector<Setting>{{"Alpha", "\xC3\xA9"}, {"Zeta", "1"}}));
    EXPECT_TRUE(r.canadianFunds);
    EXPECT_EQ(r.oceanCube, "100");
    EXPECT_TRUE(r.hawaiiOffshoreOnly);
    EXPECT_FALSE(r.hawaiiDockDrop);
    EXPECT_TRUE(r.hawaiiBarge);
    EXPECT_TRUE(r.hawaiiWillCall);
    EXPECT_TRUE(r.military);
    EXPECT_EQ(r.puertoRicoPort, "Elizabeth");

    // Fields of another kind read as absent: a number is no text, only true
    // is true, a C.O.D. amount not given is "0".
    const auto odd = tw::ReadQuoteRequests(
        R"({"origin":60601,"lines":[{"weight":1200,"class":null}],"picks":[7],)"
        R"("settings":{"k":5},"canadian_funds":"true","hawaii":{"barge":1},"military":true})");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].origin, "");
    EXPECT_EQ(odd[0].lines[0].weight, "");
    EXPECT_EQ(odd[0].lines[0].cls, std::optional<std::string>(""));
    EXPECT_EQ(odd[0].picks, std::vector<std::string>{""});
    EXPECT_EQ(odd[0].settings, (std::vector<Setting>{{"k", ""}}));
    EXPECT_EQ(odd[0].codAmount, "0");
    EXPECT_FALSE(odd[0].canadianFunds);
    EXPECT_FALSE(odd[0].hawaiiBarge);
    EXPECT_FALSE(odd[0].military);
}

}  // namespace
