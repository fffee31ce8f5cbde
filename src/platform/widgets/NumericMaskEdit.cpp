/*
 * Turns a mask into a prefix, place counts and a validator, then brings typed or stored text to
 * that shape. While the user types, only the validator and the length limit act; once editing
 * finishes, the text is rewritten in full shape. maskedText and setMaskedText both strip the
 * prefix, and shapeOf puts it back. setMask has to run before setMaskedText, which uses the
 * validator made there.
 */
#include "platform/widgets/NumericMaskEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/numtext/NumText.h"

namespace tw {

NumericMaskEdit::NumericMaskEdit(QWidget* parent) : QLineEdit(parent) {
    // A box left empty takes the zero shape here: "##.#" then shows "00.0".
    connect(this, &QLineEdit::editingFinished, this, [this] { setText(maskedText()); });
}

NumericMaskEdit::NumericMaskEdit(const QString& mask, QWidget* parent) : NumericMaskEdit(parent) {
    setMask(mask);
}

void NumericMaskEdit::setMask(const QString& mask) {
    m_mask = mask;
    m_prefix.clear();
    m_wholePlaces = m_fixedWholePlaces = m_decimalPlaces = 0;
    bool afterPoint = false;
    for (const QChar c : mask) {
        // "##.#" counts 2 whole places, both fixed, and 1 decimal; "$999999" counts 6 whole
        // places, none fixed, with "$" as prefix. Other characters after the first place or the
        // point are dropped.
        if (c == '#' || c == '9') {
            if (afterPoint) {
                ++m_decimalPlaces;
            } else {
                ++m_wholePlaces;
                if (c == '#') ++m_fixedWholePlaces;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (m_wholePlaces == 0 && !afterPoint) {
            m_prefix += c;
        }
    }
    // The prefix may be typed or left out; digits only in the places the
    // shape has, at most one point and only when the shape has decimals.
    QString pattern = "^(" + QRegularExpression::escape(m_prefix) + ")?\\d{0," +
                      QString::number(m_wholePlaces) + "}";
    if (m_decimalPlaces > 0) pattern += "(\\.\\d{0," + QString::number(m_decimalPlaces) + "})?";
    pattern += "$";
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    // For "##.#" this is 0 + 2 + 1 + 1 = 4 characters.
    setMaxLength(int(m_prefix.size()) + m_wholePlaces + (m_decimalPlaces > 0 ? 1 : 0) +
                 m_decimalPlaces);
}

QString NumericMaskEdit::shapeOf(const QString& digitsBefore, const QString& digitsAfter) const {
    QString shaped = m_prefix;
    // Whole digits are filled on the left and decimals on the right, so "7" and "5" in "##.#" give
    // "07.5".
    if (digitsBefore.size() < m_fixedWholePlaces)
        shaped += QString(m_fixedWholePlaces - digitsBefore.size(), '0');
    shaped += digitsBefore;
    if (m_decimalPlaces > 0) shaped += '.' + digitsAfter.leftJustified(m_decimalPlaces, '0');
    return shaped;
}

QString NumericMaskEdit::maskedText() const {
    QString typed = text().trimmed();
    if (!m_prefix.isEmpty() && typed.startsWith(m_prefix)) typed.remove(0, m_prefix.size());
    const qsizetype point = typed.indexOf('.');
    if (point < 0) return shapeOf(typed, {});
    return shapeOf(typed.left(point), typed.mid(point + 1));
}

void NumericMaskEdit::setMaskedText(const QString& value) {
    QString v = value.trimmed();
    if (!m_prefix.isEmpty() && v.startsWith(m_prefix)) v.remove(0, m_prefix.size());
    int pos = 0;
    QString candidate = v;
    if (validator()->validate(candidate, pos) == QValidator::Acceptable) {
        // The raw value goes in first because maskedText reads the box, not an argument.
        setText(v);
        setText(maskedText());
        return;
    }
    // A value of another shape: its number, rounded to the shape's places.
    const double number = LeadingNumber(v.toStdString());
    // At least one zero, so that a mask with only "9" places still gives the pattern a digit
    // place.
    std::string pattern(std::max(m_fixedWholePlaces, 1), '0');
    if (m_decimalPlaces > 0) pattern += "." + std::string(m_decimalPlaces, '0');
    const QString formatted = QString::fromStdString(FormatFixed(number, pattern));
    candidate = formatted;
    // Checked again after rounding, which can add a digit: 99.97 in "##.#" becomes 100.0, no
    // longer fits and empties the box.
    if (number < 0 || validator()->validate(candidate, pos) != QValidator::Acceptable) {
        clear();
        return;
    }
    setText(formatted);
    setText(maskedText());
}

void NumericMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Deferred, or the click that brought the focus would undo the selection.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace tw
