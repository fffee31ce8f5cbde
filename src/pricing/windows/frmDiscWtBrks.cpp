/*
 * Edits the eleven weight-break discounts of one row in a small modal dialog built in code. The
 * constructor fixes the row from profileEdit, creates the boxes and fills them through load.
 * Leaving a box normalises its text, and lblDone_Click normalises them all again before it saves.
 * The result reaches the opener through m_openerText, which stays empty unless the save succeeded.
 */
#include "pricing/windows/frmDiscWtBrks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "engine/AppState.h"
#include "engine/DiscountRow.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/db/DbError.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/NumericMaskEdit.h"

namespace tw {

namespace {

const QColor kEditorBlue(27, 86, 167);

QFont verdana(double points, bool bold = true) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// The profileEdit context has to name the row before this runs. Loading and saving both go by
// m_row, so they address the same row.
frmDiscWtBrks::frmDiscWtBrks(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_row{state.profileEdit.ShipLocZip, state.profileEdit.Region, state.profileEdit.Ibob} {
    setObjectName("frmDiscWtBrks");
    setWindowTitle(QString());
    setModal(true);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // undo the label highlight.
    setMouseTracking(true);
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));

    constexpr int kRowHeight = 26;
    for (std::size_t i = 0; i < kWeightBreaks; ++i) {
        // Rows stand 26 pixels apart: the first is at 14 and the eleventh at 14 + 10 * 26 = 274.
        // Done then sits at 16 + 286 = 302, in a window 338 high.
        const int y = 14 + int(i) * kRowHeight;
        auto* caption = new QLabel(kWeightBreakCaptions[i], this);
        caption->setObjectName(QString("lblWtBrk_%1").arg(i));
        caption->setFont(verdana(9));
        caption->setGeometry(14, y, 100, 22);
        auto* box = new NumericMaskEdit("##.#", this);
        box->setObjectName(QString("mskWtBrks_%1").arg(i));
        box->setFont(QFont("Arial", 10));
        box->setGeometry(120, y, 56, 22);
        // The dialog watches each box for loss of focus and for Enter; see eventFilter.
        box->installEventFilter(this);
        mskWtBrks[i] = box;
    }
    lblDone = new ClickableLabel(this);
    lblDone->setObjectName("lblDone");
    lblDone->setText("Done");
    lblDone->setToolTip("  Back to main page  ");
    lblDone->setFont(verdana(11));
    lblDone->setGeometry(120, 16 + int(kWeightBreaks) * kRowHeight, 60, 24);
    connect(lblDone, &ClickableLabel::clicked, this, &frmDiscWtBrks::lblDone_Click);
    connect(lblDone, &ClickableLabel::hovered, this, [this] {
        HighlightLabel(*lblDone, *this, kHoverWhite);
        SetLabelsWhite(*this);  // the break captions stay readable on the blue
    });
    setFixedSize(200, 52 + int(kWeightBreaks) * kRowHeight);

    // Runs once all the boxes exist, because it writes to each of them.
    load();
    QPalette blue = palette();
    blue.setColor(QPalette::Window, kEditorBlue);
    setPalette(blue);
    // A child widget needs this for its palette's window colour to be painted; a top-level window
    // paints it anyway.
    setAutoFillBackground(true);
    SetLabelsWhite(*this);
}

// The parent is the opener and not this dialog, because load calls this from the constructor,
// before the dialog is on screen.
void frmDiscWtBrks::showError(const std::string& text) {
    ShowMessage(m_state, m_dialogs, parentWidget(), text, kStyleOk, "Error");
}

void frmDiscWtBrks::load() {
    const auto texts = ReadWeightBreaks(m_state, m_row);
    // Remembered for Done, which must not try to save a row that was not there at opening.
    m_rowFound = texts.has_value();
    if (!texts) {
        showError("The discount row " + describePricingKey(m_row) +
                  " is missing; nothing can be saved.");
        return;
    }
    // Misfits are gathered and reported in one message after the loop, so the user gets one box
    // and not up to eleven. The message names each field with its text, for example d5c '7', d1m
    // 'abc'.
    std::string misfits;
    for (std::size_t i = 0; i < kWeightBreaks; ++i) {
        const std::string& stored = (*texts)[i];
        if (FitsWeightBreakMask(stored)) {
            mskWtBrks[i]->setText(QString::fromStdString(stored));
        } else {
            // A text that fails the mask is still put in its box, by its own call, so the user can
            // see and correct it.
            mskWtBrks[i]->setMaskedText(QString::fromStdString(stored));
            misfits += std::string(misfits.empty() ? "" : ", ") + kWeightBreakFields[i] + " '" +
                       stored + "'";
        }
    }
    if (!misfits.empty()) {
        showError("The discount row " + describePricingKey(m_row) +
                  " holds discounts not of the form 99.9: " + misfits + ".");
    }
}

// Running this twice does no harm: "5" becomes "05.0", whose number 5 gives "05.0" again. That
// matters because Done repeats it after a box may already have lost focus.
void frmDiscWtBrks::mskWtBrks_LostFocus(int index) {
    NumericMaskEdit* box = mskWtBrks[std::size_t(index)];
    box->setText(QString::fromStdString(NormaliseWeightBreak(box->text().toStdString())));
}

void frmDiscWtBrks::mskWtBrks_Enter(int index) {
    // The last index is 10, for which 11 < 11 fails, so Enter there finishes the editor.
    if (index + 1 < int(kWeightBreaks)) {
        mskWtBrks[std::size_t(index) + 1]->setFocus(Qt::TabFocusReason);
    } else {
        lblDone_Click();
    }
}

void frmDiscWtBrks::lblDone_Click() {
    WeightBreakTexts texts;
    for (std::size_t i = 0; i < kWeightBreaks; ++i) {
        // The label need not take the focus when clicked, so the box being typed in may not have
        // had its focus-out yet. Normalising here covers it.
        mskWtBrks_LostFocus(int(i));
        texts[i] = mskWtBrks[i]->text().toStdString();
    }
    if (!m_rowFound) {
        // Closing by reject leaves m_openerText empty, which tells the opener that there is no new
        // text to show.
        reject();
        return;
    }
    try {
        // Set only when SaveWeightBreaks returns; if it throws, the assignment is skipped and the
        // opener sees no value.
        m_openerText = QString::fromStdString(SaveWeightBreaks(m_state, m_row, texts));
    } catch (const DbError& e) {
        showError(e.what());
        reject();
        return;
    }
    accept();
}

bool frmDiscWtBrks::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < kWeightBreaks; ++i) {
        if (watched != mskWtBrks[i]) continue;
        if (event->type() == QEvent::FocusOut) {
            // The event is not consumed: the box still needs its own focus-out handling, so
            // control falls through to the base call.
            mskWtBrks_LostFocus(int(i));
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                mskWtBrks_Enter(int(i));
                // Consuming Enter keeps it from the box and from QDialog, which has its own use
                // for that key.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reached when the pointer is over the dialog's own surface, so it ends the highlight that
// hovering over Done began.
void frmDiscWtBrks::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    SetLabelsWhite(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
