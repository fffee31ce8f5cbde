// The PDF form filler on the shipped bill templates: every field set is
// stored, read-only and drawn (pdftotext sees it), only page 1 is written,
// and every failure names its file and leaves nothing behind.

#include <gtest/gtest.h>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>

#include "BLPdfReadBack.h"
#include "billoflading/BLPrintFields.h"
#include "billoflading/PdfForm.h"
#include "support/BillFormFields.h"
#include "support/SampleTariff.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace tw::test {
namespace {

fs::path Template(const char* name) {
    return fs::path(SampleAppDir()) / "BL" / name;
}

// The front template with the back page added behind it.
fs::path TwoPageTemplate(const TempDir& dir) {
    QPDF front;
    front.processFile(Template("BLFront.PDF").c_str());
    QPDF back;
    back.processFile(Template("BLBack.pdf").c_str());
    QPDFPageDocumentHelper(front).addPage(QPDFPageDocumentHelper(back).getAllPages().at(0), false);
    const fs::path file = dir.path() / "TwoPages.pdf";
    QPDFWriter writer(front, file.c_str());
    writer.write();
    return file;
}

TEST(BLPdfForm, EveryFieldIsStoredReadOnlyAndDrawnOnOnePage) {
    TempDir dir;
    // Values that fit their boxes, each different, so the page text shows
    // every one where it belongs.
    std::map<std::string, std::string> values = {
        {"Date", "12/17/26"},
        {"SN#", "1001"},
        {"ProNumber", "123456782"},
        {"PO#", "PO-55120"},
        {"ShpName", "Café Québécois Ltée"},
        {"ShpAddress", "12 Rue Saint-Paul"},
        {"ShpCityStateZip", "Montreal, QC  H2X1Y4"},
        {"ConName", "Prairie Feed Co"},
        {"ConAddress", "400 Elm Street"},
        {"ConCityStateZip", "Springfield, IL  62701"},
        {"BillName", "Acme Logistics"},
        {"BillAddress", "9 Harbor Way"},
        {"BillCityStateZip", "Chicago, IL  60601"},
        {"SpecialInstructions", "Call before delivery\r\nDock 4 only"},
        {"TotalUnits", "65"},
        {"TotalWeight", "6015"},
    };
    for (int line = 1; line <= 5; ++line) {
        const std::string n = std::to_string(line);
        values["Units" + n] = std::to_string(10 + line);
        values["HazMat" + n] = line == 2 ? "X" : "Y";
        values["Description" + n + "-1"] = "Commodity number " + n;
        values["NMFC" + n] = "13330" + n;
        values["Class" + n] = std::to_string(70 + line);
        values["Weight" + n] = std::to_string(1200 + line);
    }
    ASSERT_EQ(values.size(), BillFormFieldNames().size());
    PdfForm form(Template("BLFront.PDF"));
    for (const auto& [name, value] : values) form.setField(name, value);
    const fs::path out = dir.path() / "BL.pdf";
    form.writeFirstPage(out);

    const ReadBackPdf pdf = ReadBack(out);
    EXPECT_EQ(pdf.header.substr(0, 8), "%PDF-1.3");
    EXPECT_EQ(pdf.pages, 1u);
    const std::string text = Squeezed(PdfText(out));
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        ASSERT_EQ(pdf.fields.count(name), 1u);
        EXPECT_EQ(pdf.fields.at(name).value, value);
        EXPECT_EQ(pdf.fields.at(name).flags & 1, 1) << "not read-only";
        if (name != "SpecialInstructions") {
            EXPECT_NE(text.find(Squeezed(value)), std::string::npos);
        }
    }
    // The instructions keep their line break on the page.
    EXPECT_NE(text.find("Call before delivery\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Dock 4 only"), std::string::npos);
    EXPECT_EQ(text.find("deliveryDock"), std::string::npos);
    EXPECT_FALSE(fs::exists(out.string() + ".partial"));
}

// The instructions' 255 characters wrap inside their box and a name wider
// than its box is drawn smaller, so neither is cut at the box's edge.
TEST(BLPdfForm, LongValuesAreWrappedAndMadeSmallerNotCut) {
    TempDir dir;
    std::string instructions;
    while (instructions.size() < 255) instructions += "Call the dock office before delivery. ";
    instructions.resize(255);
    const std::string name = "Amalgamated Consolidated Freight Forwarders Ltd";
    PdfForm form(Template("BLFront.PDF"));
    form.setField("SpecialInstructions", instructions);
    form.setField("ShpName", name);
    form.writeFirstPage(dir.path() / "BL.pdf");
    std::string text = PdfText(dir.path() / "BL.pdf");
    for (char& c : text)
        if (c == '\n') c = ' ';
    EXPECT_NE(Squeezed(text).find(instructions.substr(0, 254)), std::string::npos) << text;

    // The name's appearance: the whole name, at a size at which it fits.
    QPDF pdf;
    pdf.processFile((dir.path() / "BL.pdf").c_str());
    QPDFAcroFormDocumentHelper acro(pdf);
    for (QPDFFormFieldObjectHelper& field : acro.getFormFields()) {
        if (field.getFullyQualifiedName() != "ShpName") continue;
        for (QPDFAnnotationObjectHelper& widget : acro.getAnnotationsForField(field)) {
            const auto data = widget.getAppearanceStream("/N").getStreamData();
            const std::string drawn(reinterpret_cast<const char*>(data->getBuffer()),
                                    data->getSize());
            EXPECT_NE(drawn.find("(" + name + ")"), std::string::npos) << drawn;
            // 22.695 em of Helvetica: 204.3 pt at 9 is past the 198 pt inside
            // the 202 pt box; 192.9 pt at 8.5 fits, 4 + 1.25 x 8.5 <= 15 high.
            EXPECT_NE(drawn.find("/Helv 8.50 Tf"), std::string::npos) << drawn;
        }
    }
}

// The parties window lets a party's name, address and city be as wide as
// one line of a 202 pt box takes: the shipped form's party boxes are that
// wide, and at most 15 pt high, so one line at 5 pt (4 + 6.25 = 10.25) fits
// and two (16) do not.
TEST(BLPdfForm, ThePartyBoxesAreOneLineAsWideAsThePartiesWindowAllows) {
    QPDF pdf;
    pdf.processFile(Template("BLFront.PDF").c_str());
    QPDFAcroFormDocumentHelper acro(pdf);
    std::set<std::string> seen;
    for (QPDFFormFieldObjectHelper& field : acro.getFormFields()) {
        const std::string name = field.getFullyQualifiedName();
        bool party = false;
        for (const char* prefix : {"Shp", "Con", "Bill"})
            for (const char* line : {"Name", "Address", "CityStateZip"})
                party = party || name == std::string(prefix) + line;
        if (!party) continue;
        seen.insert(name);
        for (QPDFAnnotationObjectHelper& widget : acro.getAnnotationsForField(field)) {
            const QPDFObjectHandle::Rectangle box = widget.getRect();
            SCOPED_TRACE(name);
            EXPECT_DOUBLE_EQ(box.urx - box.llx, kPartyFieldWidth);
            EXPECT_GE(box.ury - box.lly, 10.25);
            EXPECT_LT(box.ury - box.lly, 16);
        }
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(BLPdfForm, FieldsNotSetKeepTheTemplateAndStayEditable) {
    TempDir dir;
    PdfForm form(Template("BLFront.PDF"));
    form.setField("SN#", "1001");
    form.writeFirstPage(dir.path() / "BL.pdf");
    const ReadBackPdf pdf = ReadBack(dir.path() / "BL.pdf");
    EXPECT_EQ(pdf.fields.at("SN#").value, "1001");
    EXPECT_EQ(pdf.fields.at("BillName").value, "");
    EXPECT_EQ(pdf.fields.at("BillName").flags & 1, 0);
}

TEST(BLPdfForm, OnlyTheFirstPageOfATwoPageTemplateIsWritten) {
    TempDir dir;
    const fs::path twoPages = TwoPageTemplate(dir);
    ASSERT_EQ(ReadBack(twoPages).pages, 2u);
    ASSERT_NE(PdfText(twoPages).find("TERMS AND CONDITIONS"), std::string::npos);

    PdfForm form(twoPages);
    form.setField("SN#", "1001");
    form.writeFirstPage(dir.path() / "BL.pdf");
    EXPECT_EQ(ReadBack(dir.path() / "BL.pdf").pages, 1u);
    EXPECT_EQ(PdfText(dir.path() / "BL.pdf").find("TERMS AND CONDITIONS"), std::string::npos);

    CopyFirstPage(twoPages, dir.path() / "Copy.pdf");
    EXPECT_EQ(ReadBack(dir.path() / "Copy.pdf").pages, 1u);
    EXPECT_EQ(PdfText(dir.path() / "Copy.pdf").find("TERMS AND CONDITIONS"), std::string::npos);
}

TEST(BLPdfForm, TheBackPageIsCopiedUnfilled) {
    TempDir dir;
    CopyFirstPage(Template("BLBack.pdf"), dir.path() / "BLBack.pdf");
    EXPECT_EQ(ReadBack(dir.path() / "BLBack.pdf").pages, 1u);
    EXPECT_NE(PdfText(dir.path() / "BLBack.pdf").find("TERMS AND CONDITIONS"), std::string::npos);
}

// Each failure is an error naming what failed, and no file is left.
TEST(BLPdfForm, FailuresNameTheFileAndWriteNothing) {
    TempDir dir;
    const fs::path missing = dir.path() / "BL" / "BLFront.PDF";
    try {
        PdfForm form(missing);
        FAIL() << "a missing template was read";
    } catch (const PdfFormError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    const fs::path notPdf = dir.write("NotAPdf.pdf", "plain text");
    EXPECT_THROW(PdfForm{notPdf}, PdfFormError);

    PdfForm form(Template("BLFront.PDF"));
    EXPECT_THROW(form.setField("NoSuchField", "x"), PdfFormError);
    // A folder that cannot hold the file: its parent is a plain file.
    const fs::path blocked = dir.write("blocker", "") / "BL.pdf";
    try {
        form.writeFirstPage(blocked);
        FAIL() << "wrote under a plain file";
    } catch (const PdfFormError& e) {
        EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(CopyFirstPage(missing, dir.path() / "Copy.pdf"), PdfFormError);
    EXPECT_FALSE(fs::exists(dir.path() / "Copy.pdf"));
    EXPECT_FALSE(fs::exists(dir.path() / "Copy.pdf.partial"));
}

}  // namespace
}  // namespace tw::test
