// The location window's four entry boxes: what they take, their checks and
// writes when they are left, and the weight-break editor of a discount box.

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/numtext/TextParts.h"
#include "pricing/LocationDiscounts.h"
#include "pricing/windows/DiscountBoxKeys.h"
#include "pricing/windows/ProfileWindows.h"
#include "pricing/windows/frmDiscounts.h"

namespace tw {

namespace {

constexpr int kTwipsPerPixel = 15;

void setBoxBackground(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

}  // namespace

bool frmDiscounts::eventFilter(QObject* watched, QEvent* event) {
    // A wheel turned over the closed location list would pick another
    // entry, "ALL" among them, which closes this window: only a pick from
    // the open list or the keyboard changes the location.
    if (watched == cboShipLoc && event->type() == QEvent::Wheel) return true;
    for (QLineEdit* box : {txtIBDisc, txtOBDisc, txtIBFloor, txtOBFloor}) {
        if (watched == box) return boxEvent(box, event);
    }
    return QDialog::eventFilter(watched, event);
}

bool frmDiscounts::boxEvent(QLineEdit* box, QEvent* event) {
    const bool discount = box == txtIBDisc || box == txtOBDisc;
    const std::uint8_t ibob = (box == txtIBDisc || box == txtIBFloor) ? kInbound : kOutbound;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const std::string text = box->text().toStdString();
            int length = 6;
            if (discount) {
                m_state.profileEdit.PrevDiscText = text;
            } else {
                strOldFloor = text;
                length = int(trimBlanks(text).size());
            }
            QMetaObject::invokeMethod(
                box, [box, length] { box->setSelection(0, length); }, Qt::QueuedConnection);
            return false;
        }
        case QEvent::FocusOut: {
            // A message or another window taking the focus is no leaving of
            // the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            if (discount) {
                discountLostFocus(box, ibob);
            } else {
                floorLostFocus(box, ibob);
            }
            return false;
        }
        case QEvent::KeyPress:
            return IsRefusedDiscountKey(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonDblClick:
            if (!discount) return false;
            txtDisc_DblClick(ibob);
            return true;
        default:
            return false;
    }
}

bool frmDiscounts::leaveFocusedBox() {
    QWidget* focused = focusWidget();
    if (focused == txtIBDisc) return discountLostFocus(txtIBDisc, kInbound);
    if (focused == txtOBDisc) return discountLostFocus(txtOBDisc, kOutbound);
    if (focused == txtIBFloor) return floorLostFocus(txtIBFloor, kInbound);
    if (focused == txtOBFloor) return floorLostFocus(txtOBFloor, kOutbound);
    return true;
}

bool frmDiscounts::discountLostFocus(QLineEdit* box, std::uint8_t ibob) {
    const bool forEditor = blnDblClick;
    blnDblClick = false;
    const std::string text = box->text().toStdString();
    const CheckedEntry checked = CheckLocationDiscount(text);
    if (checked.refusal) {
        box->setText(QString::fromStdString(m_state.profileEdit.PrevDiscText));
        // A box hidden for its weight-break editor takes its old text back
        // quietly: it cannot take the focus back.
        if (forEditor) return false;
        ShowMessage(m_state, m_dialogs, this, checked.refusal->text, kStyleOk,
                    checked.refusal->title);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    box->setText(QString::fromStdString(checked.text));
    if (forEditor || trimBlanks(checked.text) == kTierText) return true;
    try {
        const ProfileEditContext& edit = m_state.profileEdit;
        WriteLocationDiscount(m_state, edit.ShipLocZip, edit.Region, ibob, checked.text);
    } catch (const std::exception& e) {
        showError(e.what());
    }
    return true;
}

bool frmDiscounts::floorLostFocus(QLineEdit* box, std::uint8_t ibob) {
    const CheckedEntry checked = CheckLocationFloor(box->text().toStdString());
    if (checked.refusal) {
        ShowMessage(m_state, m_dialogs, this, checked.refusal->text, kStyleOk,
                    checked.refusal->title);
        box->setText(QString::fromStdString(strOldFloor));
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    box->setText(QString::fromStdString(checked.text));
    try {
        const ProfileEditContext& edit = m_state.profileEdit;
        WriteLocationFloor(m_state, edit.ShipLocZip, edit.Region, ibob, checked.text);
    } catch (const std::exception& e) {
        showError(e.what());
    }
    return true;
}

// The weight-break editor of the box's row, 1435 twips below and 5665 right
// of this window's top left corner; the box is replaced by a picture while
// it is open. When it closes the window refreshes on the same location and
// region, the focus back in the box.
void frmDiscounts::txtDisc_DblClick(std::uint8_t ibob) {
    QLineEdit* box = ibob == kInbound ? txtIBDisc : txtOBDisc;
    // The click gave the box the focus unless a refused entry took it back:
    // that box is mended first, and nothing opens meanwhile.
    if (focusWidget() != box) return;
    blnDblClick = true;
    // Leaving the box for its editor writes nothing; the focus stays off
    // the other boxes, so none of them is left and written either.
    box->clearFocus();
    if (ibob == kInbound) {
        txtIBDisc->hide();
        imgTieredIB->show();
    } else {
        setBoxBackground(txtIBDisc, QColor(224, 224, 224));
        txtOBDisc->hide();
        imgTieredOB->show();
    }
    txtDiscount->hide();
    txtABSMC->hide();
    txtMC->show();
    blnDblClick = false;

    ProfileEditContext& edit = m_state.profileEdit;
    const std::string key = edit.ShipLocZip;
    const std::uint8_t region = edit.Region;
    edit.Ibob = ibob;
    edit.WtBrksCaller = kWtBrksFromLocation;
    try {
        FindDiscountRecord(m_state, key, region, ibob);
        OpenWeightBreakEditor(m_state, m_dialogs, *this,
                              mapToGlobal(QPoint(5665 / kTwipsPerPixel, 1435 / kTwipsPerPixel)));
    } catch (const std::exception& e) {
        showError(e.what());
    }
    restoreDiscountBoxes();
    refresh(key, region);
    box->setFocus(Qt::OtherFocusReason);
}

void frmDiscounts::restoreDiscountBoxes() {
    imgTieredIB->hide();
    imgTieredOB->hide();
    txtIBDisc->show();
    setBoxBackground(txtIBDisc, Qt::white);
    txtOBDisc->show();
    txtDiscount->show();
    txtABSMC->show();
    txtMC->hide();
}

}  // namespace tw
