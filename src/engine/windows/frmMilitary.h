#pragma once
// The military-base window: asks whether an Alaska or Hawaii shipment goes
// to a military base.

#include <QRadioButton>

#include "engine/windows/OffshoreQuestionWindow.h"

namespace tw {

class frmMilitary : public OffshoreQuestionWindow {
    Q_OBJECT
public:
    // Opens with "No" selected.
    explicit frmMilitary(const std::string& appDir, QWidget* parent = nullptr);
    // Whether "Yes" was selected when Done was pressed.
    bool militaryBase() const { return m_militaryBase; }

private:
    void lblMil_Click();

    QRadioButton* m_optMil;
    QRadioButton* m_option2;
    bool m_militaryBase = false;
};

}  // namespace tw
