/*
 * Adds a yes-or-no question to the shared frame and keeps the answer for the caller to read once
 * the dialog has ended.
 */
#include "engine/windows/frmMilitary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/widgets/ClickableLabel.h"

namespace tw {

frmMilitary::frmMilitary(const std::string& appDir, QWidget* parent)
    : OffshoreQuestionWindow(appDir, "Label2", "Is this Shipment going to a Military Base?",
                             parent),
      m_optMil(new QRadioButton("Yes", this)),
      m_option2(new QRadioButton("No", this)) {
    setObjectName("frmMilitary");
    auto* question = new QLabel("Is this going to a military base?", this);
    question->setObjectName("Label1");
    body()->addWidget(question);
    m_optMil->setObjectName("OptMil");
    m_option2->setObjectName("Option2");
    auto* answers = new QHBoxLayout;
    answers->addWidget(m_optMil);
    answers->addWidget(m_option2);
    answers->addStretch();
    body()->addLayout(answers);
    // Both buttons have this window as parent, so Qt treats them as one exclusive group and
    // checking one clears the other.
    m_option2->setChecked(true);
    // The answer standing is focused, so the arrow keys change it at once.
    m_option2->setFocus();
    connect(addDoneLabel("lblMil"), &ClickableLabel::clicked, this, &frmMilitary::lblMil_Click);
}

// The answer is stored before accept() ends the dialog; until then militaryBase() returns false,
// the same as "No".
void frmMilitary::lblMil_Click() {
    m_militaryBase = m_optMil->isChecked();
    accept();
}

}  // namespace tw
