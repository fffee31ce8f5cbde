#pragma once
// A one-line box for a number of fixed shape, such as a percentage "##.#",
// a rate "#.####" or whole dollars "$999999". The box accepts only what the
// shape allows while the user types, and hands back the typed number in the
// shape itself: "##.#" typed 7.5 gives "07.5", typed 25 gives "25.0". The
// stored texts are therefore always plain numbers that any reader takes at
// their full value, never with blanks or prompt characters inside them.
//
// Shape characters: "#" a digit place (filled with 0 when not typed), "9"
// an optional digit place (left out when not typed), "." the decimal point;
// other characters before the first place (such as "$") are copied as they
// stand.

#include <QLineEdit>

namespace tw {

class NumericMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericMaskEdit(QWidget* parent = nullptr);
    explicit NumericMaskEdit(const QString& mask, QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return m_mask; }

    // The typed number in the shape of the mask; the mask with zeros (and
    // optional places left out) when nothing was typed.
    QString maskedText() const;
    // Shows a stored value in the shape of the mask. A value of another
    // shape shows as the number it begins with (as every reader of the stored
    // texts takes it), rounded to the shape's places; a value too large for
    // the shape's digit places, or below zero, leaves the box empty.
    void setMaskedText(const QString& value);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString shapeOf(const QString& digitsBefore, const QString& digitsAfter) const;

    QString m_mask;
    QString m_prefix;  // literal characters before the first place
    int m_wholePlaces = 0;
    int m_fixedWholePlaces = 0;  // "#" places, filled with zeros
    int m_decimalPlaces = 0;
};

}  // namespace tw
