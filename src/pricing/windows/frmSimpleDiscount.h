#pragma once
// "Discount profile for non-defined shipping locations": the default
// profile "ALL" in five boxes (the discounts of U.S. domestic, U.S. to
// Canada, Canada to U.S. and Canadian domestic shipments, and the floor of
// U.S. domestic shipments). A box checks its entry when it loses the focus;
// Done checks every box again and saves them all; Back saves nothing. A
// double click on a discount box opens the weight-break editor for its row,
// and the three "Set FAK" labels the default FAK editor.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "pricing/DefaultProfile.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class frmSimpleDiscount : public QDialog {
    Q_OBJECT
public:
    frmSimpleDiscount(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // Fills the boxes from the default profile's rows. False, after an
    // "Error" message, when a row is missing: the window must not open.
    bool Form_Load();

    // The checks of the discount boxes. Each leaves the normalised text (or
    // "XX.X") in strDiscount and puts it in its box; a refused entry is
    // shown, its box gets back the text it had when it took the focus, and
    // the focus. Nothing happens while a message is up or the box shows
    // "tier".
    void EditUSUSDisc(std::string& strDiscount);
    void EditUSCNDisc(std::string& strDiscount);
    void EditCNUSDisc(std::string& strDiscount);
    void EditCNCNDisc(std::string& strDiscount);

    void lblDone_Click();
    void lblBack_Click();
    void lblUSAFAK_Click();
    void lblFAKUSAtoCanada_Click();
    void lblFAKCanadatoUSA_Click();
    void txtDiscount_DblClick(DefaultDiscountBox box);

    // The texts the U.S. domestic box and the floor box had when they last
    // took the focus.
    std::string strOldDisc;
    std::string strOldFloor;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkDiscountBox(DefaultDiscountBox box, std::string& strDiscount);
    bool checkFloorBox();
    void refuse(QLineEdit* box, const std::string& saved, const DiscountRefusal& refusal);
    void openFakEditor(std::uint8_t choice);
    QLineEdit* discountBox(DefaultDiscountBox box) const;
    std::string& savedText(QLineEdit* box);
    bool boxEvent(QLineEdit* box, QEvent* event);
    // The check of a box left, unless it ran already.
    void boxLeft(QLineEdit* box);
    void showStored(QLineEdit* box, const std::string& text);

    AppState& m_state;
    DialogSeam& m_dialogs;
    bool m_returningFocus = false;
    // Boxes left whose check has not run yet, in the order they were left.
    std::vector<QLineEdit*> m_unchecked;

    QLineEdit* txtUSA = nullptr;
    QLineEdit* txtUSAFloor = nullptr;
    QLineEdit* txtUSAtoCanada = nullptr;
    QLineEdit* txtCanadatoUSA = nullptr;
    QLineEdit* txtCanada = nullptr;
    std::string m_oldUSAtoCanada;
    std::string m_oldCanadatoUSA;
    std::string m_oldCanada;
    ClickableLabel* lblUSAFAK = nullptr;
    ClickableLabel* lblFAKUSAtoCanada = nullptr;
    ClickableLabel* lblFAKCanadatoUSA = nullptr;
    ClickableLabel* lblDone = nullptr;
    ClickableLabel* lblBack = nullptr;
    QLabel* imgPoint = nullptr;
    QFrame* Line1 = nullptr;
};

}  // namespace tw
