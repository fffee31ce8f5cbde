#pragma once
// The C.O.D. amount dialog, asked while the quote charges the C.O.D.
// service: whole dollars up to 999999.

#include <QDialog>

class QLineEdit;

namespace tw {

class ClickableLabel;
class NumericMaskEdit;

class frmCOD : public QDialog {
    Q_OBJECT
public:
    explicit frmCOD(const QString& appDir, QWidget* parent = nullptr);

    // Shows the amount last entered in the box, selected: Enter keeps it,
    // typing replaces it.
    void offerAmount(float lastAmount);
    // The amount Done read from the box; 0 until Done.
    float amount() const { return m_amount; }
    QLineEdit& mskCOD() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void lblDone_Click();

    NumericMaskEdit* m_box = nullptr;
    ClickableLabel* m_done = nullptr;
    float m_amount = 0;
};

}  // namespace tw
