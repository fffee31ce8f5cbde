#pragma once
// The density calculator: the user types a shipment's height, width and
// depth in inches and Done writes its volume in cubic feet into the main
// window's ocean volume box. Done is the only way out.

#include <QDialog>

class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;

class frmOceanDims : public QDialog {
    Q_OBJECT
public:
    frmOceanDims(AppState& state, QLineEdit& oceanVolume, QWidget* parent = nullptr);

    void lblYes_Click();
    void reject() override {}  // Esc does not close it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLineEdit& m_oceanVolume;
    QLineEdit* m_h;
    QLineEdit* m_w;
    QLineEdit* m_d;
    ClickableLabel* m_yes;
};

}  // namespace tw
