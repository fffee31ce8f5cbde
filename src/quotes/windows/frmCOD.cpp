#include "quotes/windows/frmCOD.h"

#include <QLabel>
#include <QLineEdit>

#include <QPixmap>
#include "platform/numtext/NumText.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "platform/widgets/WindowLook.h"

namespace tw {

frmCOD::frmCOD(const QString& appDir, QWidget* parent) : QDialog(parent) {
    setObjectName("frmCOD");
    setWindowTitle("C. O. D.");
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setFixedSize(300, 150);
    setMouseTracking(true);
    SetWindowFingerCursor(*this, LoadFingerCursor(appDir));

    // The truck below the entry, clear of the captions, as in the other
    // small quote dialogs.
    PlacePicture(this, "Image1", appDir.toStdString(), "truck.png", QRect(20, 92, 90, 40));

    auto* prompt = new QLabel("Enter the C.O.D. amount", this);
    prompt->setObjectName("Label1");
    prompt->setGeometry(20, 15, 260, 20);
    auto* caption = new QLabel("C. O. D.", this);
    caption->setObjectName("Label2");
    caption->setGeometry(20, 50, 80, 22);

    // "$" and up to six digits: the digits typed are the amount wherever
    // in the box the typing began.
    m_box = new NumericMaskEdit("$999999", this);
    m_box->setObjectName("mskCOD");
    m_box->setGeometry(110, 48, 120, 24);

    m_done = new ClickableLabel(this);
    m_done->setObjectName("lblDone");
    m_done->setText("Done");
    m_done->setGeometry(120, 100, 60, 24);
    connect(m_done, &ClickableLabel::clicked, this, &frmCOD::lblDone_Click);
    RunOnEnter(*this, *m_done);  // the clerk types the amount and presses Enter
    connect(m_done, &ClickableLabel::hovered, this,
            [this] { HighlightLabel(*m_done, *this, kHoverBlue); });
    m_box->setFocus();
}

QLineEdit& frmCOD::mskCOD() const {
    return *m_box;
}

void frmCOD::offerAmount(float lastAmount) {
    m_box->setMaskedText(QString::fromStdString(FormatFixed(lastAmount, "0")));
    m_box->selectAll();
}

// The amount is the number the digit places hold after the "$"; nothing is
// checked further.
void frmCOD::lblDone_Click() {
    const std::string text = m_box->maskedText().toStdString();
    m_amount =
        static_cast<float>(LeadingNumber(text.substr(std::min<std::size_t>(1, text.size()))));
    accept();
}

void frmCOD::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverBlue);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw
