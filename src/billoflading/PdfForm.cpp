#include "billoflading/PdfForm.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "billoflading/FormTextLayout.h"
#include "platform/numtext/NumText.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr int kReadOnlyFlag = 1;  // bit 1 of a field's /Ff

std::string pdfString(const std::string& utf8) {
    std::string out = "(";
    for (char c : QUtil::utf8_to_win_ansi(utf8, '?')) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out + ")";
}

// The font name and size of a field's default appearance ("/Helv 9 Tf 0 g");
// an automatic size (0) is drawn at 9 points.
std::pair<std::string, double> daFont(const std::string& da) {
    std::istringstream in(da);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (tokens[i] != "Tf") continue;
        const double size = LeadingNumber(tokens[i - 1]);
        return {tokens[i - 2], size > 0 ? size : 9.0};
    }
    return {"/Helv", 9.0};
}

// The library draws a value on one line, cut at the box's edge; a value
// with line breaks (the instructions) or one wider than its box is drawn
// here instead, wrapped and made smaller until every line fits the box.
void drawFitted(QPDF& pdf, QPDFAnnotationObjectHelper& widget, const std::string& da,
                const std::string& value) {
    QPDFObjectHandle stream = widget.getAppearanceStream("/N");
    if (!stream.isStream()) return;
    QPDFObjectHandle box = stream.getDict().getKey("/BBox");
    if (!box.isArray() || box.getArrayNItems() != 4) return;
    const double width =
        box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue();
    const double height =
        box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue();
    const std::pair<std::string, double> font = daFont(da);
    if (value.find_first_of("\r\n") == std::string::npos && FitsOneLine(value, width, font.second))
        return;
    const FittedText fitted = FitFormText(value, width, height, font.second);
    auto number = [](double v) { return FormatFixed(v, "#0.00"); };
    std::ostringstream content;
    content << "/Tx BMC\nq\nBT\n"
            << font.first << ' ' << number(fitted.size) << " Tf 0 g\n"
            << number(kFormTextMargin) << ' ' << number(height - kFormTextMargin - fitted.size)
            << " Td\n"
            << number(fitted.size * kFormLeading) << " TL\n";
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        if (i > 0) content << "T*\n";
        content << pdfString(fitted.lines[i]) << " Tj\n";
    }
    content << "ET\nQ\nEMC\n";
    // A new stream: the library draws its own value into the one it made
    // when that is written.
    QPDFObjectHandle drawn = QPDFObjectHandle::newStream(&pdf, content.str());
    QPDFObjectHandle dict = stream.getDict().shallowCopy();
    dict.removeKey("/Filter");
    dict.removeKey("/DecodeParms");
    dict.removeKey("/Length");
    drawn.replaceDict(dict);
    widget.getObjectHandle().getKey("/AP").replaceKey("/N", drawn);
}

void readTemplate(QPDF& pdf, const std::string& path) {
    pdf.setSuppressWarnings(true);
    if (!fs::is_regular_file(path)) throw PdfFormError("The form " + path + " is missing.");
    try {
        pdf.processFile(path.c_str());
    } catch (const std::exception& e) {
        throw PdfFormError("The form " + path + " cannot be read: " + e.what());
    }
}

// Drops every page after the first, with the fields that only they showed.
void keepFirstPage(QPDF& pdf) {
    QPDFPageDocumentHelper pages(pdf);
    std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
    if (all.size() < 2) return;
    QPDFAcroFormDocumentHelper form(pdf);
    std::set<QPDFObjGen> dropped;
    for (std::size_t i = 1; i < all.size(); ++i) {
        for (auto& widget : form.getWidgetAnnotationsForPage(all[i]))
            dropped.insert(form.getFieldForAnnotation(widget).getObjectHandle().getObjGen());
        pages.removePage(all[i]);
    }
    for (auto& widget : form.getWidgetAnnotationsForPage(all[0]))
        dropped.erase(form.getFieldForAnnotation(widget).getObjectHandle().getObjGen());
    if (!dropped.empty()) form.removeFormFields(dropped);
}

// Writes under a temporary name beside the output, then renames it over the
// output, so the output is either the old file or the whole new one.
void writeWhole(QPDF& pdf, const std::string& outputPath) {
    const fs::path output(outputPath);
    fs::path partial = output;
    partial += ".partial";
    std::error_code ignored;
    try {
        QPDFWriter writer(pdf, partial.c_str());
        writer.forcePDFVersion("1.3");
        writer.write();
    } catch (const std::exception& e) {
        fs::remove(partial, ignored);
        throw PdfFormError("The file " + outputPath + " cannot be written: " + e.what());
    }
    std::error_code error;
    fs::rename(partial, output, error);
    if (error) {
        fs::remove(partial, ignored);
        throw PdfFormError("The file " + outputPath + " cannot be written: " + error.message());
    }
}

// The library draws a generated appearance when the file is written, and
// only once; the copies write the form twice, so the drawing is kept as the
// appearance's own data.
void keepAppearance(QPDFAnnotationObjectHelper& widget) {
    QPDFObjectHandle stream = widget.getAppearanceStream("/N");
    if (!stream.isStream()) return;
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    stream.replaceStreamData(
        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
        QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

// The filled form with its fields drawn into the page itself: the copies
// after the first show the same values and hold no second set of fields of
// the same names.
struct FlatDocument {
    std::shared_ptr<Buffer> data;  // the library reads the document from it
    std::unique_ptr<QPDF> pdf;
};

void flatten(QPDF& filled, FlatDocument& flat) {
    QPDFWriter writer(filled);
    writer.setOutputMemory();
    writer.write();
    flat.data = writer.getBufferSharedPointer();
    flat.pdf = std::make_unique<QPDF>();
    flat.pdf->setSuppressWarnings(true);
    flat.pdf->processMemoryFile(
        "filled form", reinterpret_cast<const char*>(flat.data->getBuffer()), flat.data->getSize());
    QPDFAcroFormDocumentHelper(*flat.pdf).setNeedAppearances(false);
    QPDFPageDocumentHelper(*flat.pdf).flattenAnnotations();
}

// Adds the page, copied in when it is another document's; returns the page
// as the output holds it.
QPDFObjectHandle appendPage(QPDF& pdf, QPDFPageObjectHelper page) {
    QPDFPageDocumentHelper pages(pdf);
    pages.addPage(page, false);
    return pages.getAllPages().back().getObjectHandle();
}

// Adds one more page showing a page the output already holds.
void appendAgain(QPDF& pdf, QPDFObjectHandle page) {
    QPDFPageDocumentHelper(pdf).addPage(
        QPDFPageObjectHelper(pdf.makeIndirectObject(page.shallowCopy())), false);
}

// After the filled first page: the back page when there is one, then each
// further copy, its front and its back page.
void appendCopies(QPDF& pdf, int copies, QPDF* back, FlatDocument& flat) {
    QPDFObjectHandle backPage;
    if (back != nullptr) {
        keepFirstPage(*back);
        backPage = appendPage(pdf, QPDFPageDocumentHelper(*back).getAllPages().at(0));
    }
    if (copies < 2) return;
    flatten(pdf, flat);
    const QPDFObjectHandle front =
        appendPage(pdf, QPDFPageDocumentHelper(*flat.pdf).getAllPages().at(0));
    for (int copy = 2; copy <= copies; ++copy) {
        if (copy > 2) appendAgain(pdf, front);
        if (back != nullptr) appendAgain(pdf, backPage);
    }
}

}  // namespace

struct PdfForm::Impl {
    QPDF pdf;
    std::map<std::string, std::string> values;  // field name -> value set
};

PdfForm::PdfForm(const std::string& templatePath) : m_impl(std::make_unique<Impl>()) {
    readTemplate(m_impl->pdf, templatePath);
}

PdfForm::~PdfForm() = default;

void PdfForm::setField(const std::string& name, const std::string& value) {
    QPDFAcroFormDocumentHelper form(m_impl->pdf);
    for (QPDFFormFieldObjectHelper& field : form.getFormFields()) {
        if (field.getFullyQualifiedName() != name) continue;
        field.setV(value);
        QPDFObjectHandle dict = field.getObjectHandle();
        dict.replaceKey("/Ff", QPDFObjectHandle::newInteger(field.getFlags() | kReadOnlyFlag));
        m_impl->values[name] = value;
        return;
    }
    throw PdfFormError("The form has no field " + name + ".");
}

void PdfForm::writeFirstPage(const std::string& outputPath) {
    writeCopies(outputPath, 1, std::string());
}

void PdfForm::writeCopies(const std::string& outputPath, int copies,
                          const std::string& backTemplatePath) {
    QPDF& pdf = m_impl->pdf;
    // The documents the pages after the first are copied from; the library
    // reads their streams while the output is written.
    QPDF back;
    FlatDocument flat;
    if (!backTemplatePath.empty()) readTemplate(back, backTemplatePath);
    try {
        keepFirstPage(pdf);
        QPDFAcroFormDocumentHelper form(pdf);
        form.generateAppearancesIfNeeded();
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            for (QPDFAnnotationObjectHelper& widget : form.getWidgetAnnotationsForPage(page)) {
                keepAppearance(widget);
                QPDFFormFieldObjectHelper field = form.getFieldForAnnotation(widget);
                auto value = m_impl->values.find(field.getFullyQualifiedName());
                if (value == m_impl->values.end()) continue;
                drawFitted(pdf, widget, field.getDefaultAppearance(), value->second);
            }
        }
        appendCopies(pdf, copies, backTemplatePath.empty() ? nullptr : &back, flat);
    } catch (const PdfFormError&) {
        throw;
    } catch (const std::exception& e) {
        throw PdfFormError("The form for " + outputPath + " cannot be filled: " + e.what());
    }
    writeWhole(pdf, outputPath);
}

void CopyFirstPage(const std::string& templatePath, const std::string& outputPath) {
    QPDF pdf;
    readTemplate(pdf, templatePath);
    try {
        keepFirstPage(pdf);
    } catch (const std::exception& e) {
        throw PdfFormError("The form " + templatePath + " cannot be copied: " + e.what());
    }
    writeWhole(pdf, outputPath);
}

}  // namespace tw
