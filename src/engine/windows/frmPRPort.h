#pragma once
// The exit-port window: asks which US port a Puerto Rico shipment leaves
// from.

#include <QRadioButton>

#include "engine/OffshorePrompter.h"
#include "engine/windows/OffshoreQuestionWindow.h"

namespace tw {

class frmPRPort : public OffshoreQuestionWindow {
    Q_OBJECT
public:
    frmPRPort(const std::string& appDir, ExitPort preselected, QWidget* parent = nullptr);
    // The port selected when Done was pressed.
    ExitPort chosenPort() const { return m_port; }

private:
    void lblPort_Click();

    QRadioButton* m_optNJ;
    QRadioButton* m_optFL;
    ExitPort m_port;
};

}  // namespace tw
