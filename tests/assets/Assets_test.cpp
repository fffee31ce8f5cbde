// The committed inputs of the application folder: the help and tariff item
// pages with the lists the generator loads into `help` and `tariff`, the
// sample carrier pages, the finger cursor and the bill-of-lading forms. The
// windows rely on each of these as checked here.

#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BillFormFields.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = TW_SOURCE_DATA_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ListRow {
    std::string title;
    std::string item;
};

// The lists are CSV with a "Title,Item" header; titles are quoted, a quote
// inside doubled.
std::vector<ListRow> readList(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Title,Item") << file;
    std::vector<ListRow> rows;
    while (std::getline(in, line)) {
        ListRow row;
        size_t pos = 0;
        if (!line.empty() && line[0] == '"') {
            for (pos = 1; pos < line.size(); ++pos) {
                if (line[pos] == '"' && pos + 1 < line.size() && line[pos + 1] == '"') {
                    row.title += '"';
                    ++pos;
                } else if (line[pos] == '"') {
                    break;
                } else {
                    row.title += line[pos];
                }
            }
            ++pos;
        } else {
            pos = line.find(',');
            row.title = line.substr(0, pos);
        }
        EXPECT_TRUE(pos < line.size() && line[pos] == ',') << file << ": " << line;
        row.item = pos < line.size() ? line.substr(pos + 1) : "";
        rows.push_back(row);
    }
    return rows;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string pageTitle(const std::string& html) {
    std::smatch match;
    if (std::regex_search(html, match, std::regex("<title>([^<]+)</title>"))) return match[1];
    return "";
}

// Checks what the list windows rely on: one row per page, each Item a whole
// number that fits the list's 16-bit item data and names an existing page
// "<Item>.htm" with a title, rows in title order whether titles compare with
// or without regard to case (the database index ignores case).
void checkList(const fs::path& folder, const std::string& csv) {
    const std::vector<ListRow> rows = readList(folder / csv);
    ASSERT_FALSE(rows.empty()) << csv;
    std::set<std::string> items;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ListRow& row = rows[i];
        SCOPED_TRACE(csv + " row " + std::to_string(i) + ": " + row.title);
        ASSERT_TRUE(std::regex_match(row.item, std::regex("[0-9]{1,5}")));
        EXPECT_LE(std::stoi(row.item), 32767);
        EXPECT_TRUE(items.insert(row.item).second) << "item repeated";
        const fs::path page = folder / (row.item + ".htm");
        ASSERT_TRUE(fs::is_regular_file(page)) << page;
        EXPECT_FALSE(pageTitle(readFile(page)).empty()) << page;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].title, row.title);
            EXPECT_LT(lower(rows[i - 1].title), lower(row.title));
        }
    }
}

TEST(AssetsPages, HelpTopicsEachHaveTheirPage) {
    checkList(kData / "help", "topics.csv");
}

TEST(AssetsPages, TariffItemsEachHaveTheirPage) {
    checkList(kData / "Drelin199", "items.csv");
}

// The quick reference pages open the tariff item window at fixed list
// positions. Each position must hold the item the reference names, and its
// page must quote the charge the reference shows; where the program charges
// the service from `accessorials` or `tblConfig` the page holds the
// placeholder the generator fills from those rows instead.
TEST(AssetsPages, QuickReferencePositionsOpenTheItemTheyQuote) {
    struct Case {
        int position;
        const char* item;
        const char* charge;  // as the item's page states it
    };
    const Case cases[] = {
        {1, "203", "$55.00"},           // advancing charges, minimum
        {5, "205", "$19.00"},           // bill of lading correction
        {6, "241", "$68.50"},           // blind shipment
        {7, "206", "$253.00 minimum"},  // C.O.D. and order notify share item 206
        {10, "217", "$30.00"},          // consolidation
        {12, "201", "{{charges:Construction site delivery}}"},  // construction site
        {13, "200", "{{setting:G!_percentage|percent}}"},       // guaranteed service
        {17, "211", "$29.00"},                                  // detention with power
        {18, "212", "$86.00"},                                  // detention without power
        {19, "213", "$90.50"},                                  // diversion
        {20, "238", "$29.00"},                                  // excessive length
        {21, "227", "3%"},                                      // excessive value
        {23, "226", "$78.50"},                                  // exhibition sites
        {24, "214", "$149.00"},                                 // extra labor
        {27, "232", "$33.50"},                                  // hazardous materials permit
        {28, "235", "{{charges:HCDR}}"},                        // high cost delivery regions
        {29, "236", "$12.00"},                                  // homeland security
        {30, "209", "$246.00"},                                 // in-bond
        {32, "216", "{{charges:Inside pickup and delivery}}"},  // inside delivery
        {33, "237", "$92.50"},                                  // island delivery
        {34, "207", "1.5%"},                                    // late payment
        {35, "218", "{{charges:Liftgate service}}"},            // lift gate
        {36, "234", "$390.00"},                                 // lineal foot
        {38, "202", "$177.00"},                                 // mine and remote sites
        {42, "221", "{{charges:Notify before delivery}}"},      // notification
        {47, "219", "$41.50"},   // pier, wharf and container freight station
        {50, "228", "$53.00"},   // reconsignment
        {51, "229", "$681.50"},  // redelivery
        {52, "220", "$3.25"},    // relabeling
        {54, "224", "{{charges:Residential delivery}}"},  // residential
        {56, "225", "$74.00"},                            // after business hours
        {57, "230", "{{charges:Single shipment}}"},       // single shipment
        {58, "222", "{{charges:Sort and segregate}}"},    // sorting
        {59, "24", "no charge"},                          // standard delivery service
        {60, "231", "$74.00"},                            // storage
        {61, "210", "$83.50"},                            // sufferance examination fee
        {62, "239", "$19.00"},                            // weighing
    };
    const fs::path folder = kData / "Drelin199";
    const std::vector<ListRow> rows = readList(folder / "items.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + ", item " + c.item);
        ASSERT_LT(static_cast<size_t>(c.position), rows.size());
        EXPECT_EQ(rows[c.position].item, c.item) << rows[c.position].title;
        const std::string page = readFile(folder / (std::string(c.item) + ".htm"));
        EXPECT_NE(page.find(c.charge), std::string::npos);
        EXPECT_NE(page.find(std::string("Item ") + c.item), std::string::npos);
    }
}

TEST(AssetsPages, ShippingLocationPagesExist) {
    for (const char* name : {"shiploc.htm", "newloc.htm", "adding.htm"}) {
        const fs::path page = kData / "Drelin199" / name;
        ASSERT_TRUE(fs::is_regular_file(page)) << page;
        EXPECT_FALSE(pageTitle(readFile(page)).empty()) << page;
    }
}

TEST(AssetsPages, HelpContentsLinksEveryTopic) {
    const std::string contents = readFile(kData / "help" / "index.html");
    for (const ListRow& row : readList(kData / "help" / "topics.csv")) {
        EXPECT_NE(contents.find("href=\"" + row.item + ".htm\""), std::string::npos) << row.title;
    }
}

// Every relative link and stylesheet of the local pages names a file that
// exists (its query and fragment left aside).
TEST(AssetsPages, LocalLinksResolve) {
    const std::regex link("(?:href|src)=\"([^\"#?:]+)[^\"]*\"");
    int checked = 0;
    for (const char* folder : {"help", "Drelin199", "web"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kData / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".htm" && ext != ".html") continue;
            const std::string html = readFile(entry.path());
            for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
                const fs::path target = entry.path().parent_path() / (*it)[1].str();
                EXPECT_TRUE(fs::is_regular_file(target)) << entry.path() << " -> " << (*it)[1];
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The web page window asks for host + path; with the host at the router page
// each path's page is the web folder's file of that path plus ".html".
TEST(AssetsPages, CarrierPagesResolveFromTheirPaths) {
    const fs::path web = kData / "web";
    const std::map<std::string, std::string> pages = {
        {"/en/tools_pricing/freight/fuel_surcharge", "Fuel Surcharge"},
        {"/webapp/rating_p_app/CurrencyExchange/currencyExchangeRates.jsp?dest=exchange",
         "Currency Exchange"},
        {"/index", "Halvorn Freight"},
    };
    for (const auto& [path, title] : pages) {
        const std::string file = path.substr(1, path.find('?') - 1) + ".html";
        ASSERT_TRUE(fs::is_regular_file(web / file)) << path;
        EXPECT_NE(pageTitle(readFile(web / file)).find(title), std::string::npos) << path;
    }
    EXPECT_TRUE(fs::is_regular_file(web / "route.html"));
}

unsigned le16(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

unsigned le32(const std::string& bytes, size_t at) {
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

// The label buttons' pointer: a cursor file (directory type 2) with one
// 32 x 32 image whose hot spot lies on the drawn hand, not on a transparent
// pixel, and whose stored sizes match the file.
TEST(AssetsGraphics, FingerCursorHasAValidHeaderAndHotSpot) {
    const std::string cur = readFile(kData / "graphics" / "finger.cur");
    ASSERT_GE(cur.size(), 22u + 40u);
    EXPECT_EQ(le16(cur, 0), 0u);  // reserved
    EXPECT_EQ(le16(cur, 2), 2u);  // cursor, not icon
    EXPECT_EQ(le16(cur, 4), 1u);  // one image
    const unsigned width = static_cast<unsigned char>(cur[6]);
    const unsigned height = static_cast<unsigned char>(cur[7]);
    EXPECT_EQ(width, 32u);
    EXPECT_EQ(height, 32u);
    const unsigned hotX = le16(cur, 10), hotY = le16(cur, 12);
    const unsigned bytes = le32(cur, 14), offset = le32(cur, 18);
    ASSERT_EQ(offset + bytes, cur.size());
    // The bitmap header: height counts the colour image and the AND mask.
    EXPECT_EQ(le32(cur, offset), 40u);
    EXPECT_EQ(le32(cur, offset + 4), width);
    EXPECT_EQ(le32(cur, offset + 8), 2 * height);
    const unsigned bitCount = le16(cur, offset + 14);
    ASSERT_EQ(bitCount, 32u);
    const size_t colourBytes = width * height * 4;
    const size_t maskStride = ((width + 31) / 32) * 4;
    ASSERT_EQ(bytes, 40 + colourBytes + maskStride * height);
    ASSERT_LT(hotX, width);
    ASSERT_LT(hotY, height);
    // Rows are stored bottom first; a 0 bit in the AND mask is a drawn pixel.
    const size_t maskRow = offset + 40 + colourBytes + (height - 1 - hotY) * maskStride;
    const unsigned char maskByte = static_cast<unsigned char>(cur[maskRow + hotX / 8]);
    EXPECT_EQ(maskByte & (0x80 >> (hotX % 8)), 0) << "hot spot on a transparent pixel";
    const size_t colour = offset + 40 + ((height - 1 - hotY) * width + hotX) * 4;
    EXPECT_EQ(static_cast<unsigned char>(cur[colour + 3]), 255u) << "hot spot not opaque";
}

TEST(AssetsGraphics, PicturesArePng) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    for (const char* name :
         {"logo.png", "panel.png", "truck.png", "arrow_up.png", "arrow_down.png", "flag_us.png",
          "flag_ca.png", "tb_back.png", "tb_forward.png", "tb_stop.png", "tb_refresh.png",
          "tb_home.png", "tb_search.png", "tb_print.png", "tb_exit.png"}) {
        EXPECT_EQ(readFile(kData / "graphics" / name).substr(0, 8), signature) << name;
    }
}

// Every field the printing fills is a text field of the one-page front
// template, and filling it produces an appearance that shows the value, so
// the filled page prints what was set.
TEST(AssetsBillForms, FrontTemplateHasEveryFieldThePrintingFills) {
    QPDF pdf;
    pdf.processFile((kData / "BL" / "BLFront.PDF").c_str());
    EXPECT_EQ(QPDFPageDocumentHelper(pdf).getAllPages().size(), 1u);
    QPDFAcroFormDocumentHelper form(pdf);
    ASSERT_TRUE(form.hasAcroForm());
    std::map<std::string, QPDFFormFieldObjectHelper> fields;
    for (QPDFFormFieldObjectHelper& field : form.getFormFields()) {
        fields.emplace(field.getFullyQualifiedName(), field);
    }
    for (const std::string& name : tw::test::BillFormFieldNames()) {
        SCOPED_TRACE(name);
        auto found = fields.find(name);
        ASSERT_NE(found, fields.end()) << "missing field";
        QPDFFormFieldObjectHelper& field = found->second;
        EXPECT_EQ(field.getFieldType(), "/Tx");
        field.setV("Value of " + name);
    }
    form.generateAppearancesIfNeeded();
    std::map<std::string, std::string> shown;  // field name -> its appearance stream
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        for (QPDFAnnotationObjectHelper& widget : form.getWidgetAnnotationsForPage(page)) {
            QPDFObjectHandle appearance = widget.getAppearanceStream("/N");
            if (!appearance.isStream()) continue;
            std::shared_ptr<Buffer> data = appearance.getStreamData(qpdf_dl_generalized);
            shown[form.getFieldForAnnotation(widget).getFullyQualifiedName()] =
                std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
    }
    for (const std::string& name : tw::test::BillFormFieldNames()) {
        EXPECT_NE(shown[name].find("Value of " + name), std::string::npos)
            << name << ": the filled field does not show its value";
    }
}

TEST(AssetsBillForms, BackTemplateIsOnePageWithoutFields) {
    QPDF pdf;
    pdf.processFile((kData / "BL" / "BLBack.pdf").c_str());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(QPDFAcroFormDocumentHelper(pdf).getFormFields().empty());
    EXPECT_TRUE(pages[0].getAnnotations().empty());
    std::shared_ptr<Buffer> content =
        pages[0].getObjectHandle().getKey("/Contents").getStreamData();
    const std::string text(reinterpret_cast<const char*>(content->getBuffer()), content->getSize());
    EXPECT_NE(text.find("TERMS AND CONDITIONS"), std::string::npos);
}

}  // namespace
