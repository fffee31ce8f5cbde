/*
 * Offers the two exit ports as radio buttons in the shared frame and keeps the choice for the
 * caller to read after the dialog ends.
 */
#include "engine/windows/frmPRPort.h"

#include <QVBoxLayout>

#include "platform/widgets/ClickableLabel.h"

namespace tw {

// m_port starts as the preselected port, so chosenPort() returns that one until Done is pressed.
frmPRPort::frmPRPort(const std::string& appDir, ExitPort preselected, QWidget* parent)
    : OffshoreQuestionWindow(appDir, "Label1", "Please Enter US Exit Port", parent),
      m_optNJ(new QRadioButton("Elizabeth, NJ", this)),
      m_optFL(new QRadioButton("Jacksonville, FL", this)),
      m_port(preselected) {
    setObjectName("frmPRPort");
    m_optNJ->setObjectName("OptNJ");
    m_optFL->setObjectName("OptFL");
    body()->addWidget(m_optNJ);
    body()->addWidget(m_optFL);
    // The port standing is focused, so the arrow keys change it at once.
    QRadioButton* standing = preselected == ExitPort::Elizabeth ? m_optNJ : m_optFL;
    // Both buttons share one parent, which makes them exclusive, so checking the standing port is
    // enough to clear the other.
    standing->setChecked(true);
    standing->setFocus();
    connect(addDoneLabel("lblPort"), &ClickableLabel::clicked, this, &frmPRPort::lblPort_Click);
}

void frmPRPort::lblPort_Click() {
    // One button is checked from the start, so "not Elizabeth" can be read as Jacksonville.
    m_port = m_optNJ->isChecked() ? ExitPort::Elizabeth : ExitPort::Jacksonville;
    accept();
}

}  // namespace tw
