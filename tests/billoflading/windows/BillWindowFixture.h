#pragma once
// The bill-of-lading windows on a scratch copy of the sample tariff, with
// three parties and two commodities on file and every modal window answered
// by a script; and the moves a user makes on them.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "billoflading/BillStore.h"
#include "billoflading/CommodityStore.h"
#include "billoflading/PartyStore.h"
#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/widgets/ClickableLabel.h"
#include "support/SampleTariff.h"
#include "support/windows/FindControl.h"
#include "support/windows/ScriptedDialogs.h"

namespace tw::test {

class BillWindowFixture {
public:
    // Parties: 1 Acme Freight (shipper, 60601 IL), 2 Birch Lumber
    // (consignee, M5V2T6 ON), 3 Cedar Billing (bill-to). Commodities: 1
    // Bolts (25 lb each, class 70), 2 Anvils (150 lb each, class 85).
    BillWindowFixture() {
        SaveParty(db(), {0, "Acme Freight", "1 Main St", "CHICAGO", "IL", "60601", 1}, false);
        SaveParty(db(), {0, "Birch Lumber", "9 King St", "TORONTO", "ON", "M5V2T6", 2}, false);
        SaveParty(db(), {0, "Cedar Billing", "5 Elm Rd", "CHICAGO", "IL", "60601", 4}, false);
        SaveCommodity(db(), {0, "Bolts", "10010", "70", 25, 0}, false);
        SaveCommodity(db(), {0, "Anvils", "20020", "85", 150, 1}, false);
    }

    AppState& state() { return m_tariff.state(); }
    Database& db() { return *m_tariff.state().db().dbTariff; }

    // A stored bill of Acme to Birch, by default with one line of 3 Bolts.
    RecordKey storeBill(const std::string& number,
                        const std::vector<BillLine>& lines = {{1, "3", "75"}}) {
        BillRecord bill;
        bill.BLNumber = number;
        bill.Date = "1/15/2008";
        bill.ShipperID = 1;
        bill.ConsigneeID = 2;
        bill.Instructions = "Dock 4";
        bill.Lines = lines;
        return SaveBill(db(), bill, false);
    }

    // Shows the window and makes it the active one, as a user sees it.
    template <typename Window>
    std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(state(), dialogs);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
        return window;
    }

    ScriptedDialogs dialogs;

private:
    SampleTariff m_tariff;
};

inline void Click(QWidget& form, const char* label) {
    QTest::mouseClick(Find<ClickableLabel>(form, label), Qt::LeftButton);
    QApplication::processEvents();
}

inline bool Enabled(QWidget& form, const char* name) {
    return Find<QWidget>(form, name)->isEnabled();
}

inline QString Text(QWidget& form, const char* name) {
    if (auto* combo = form.findChild<QComboBox*>(name)) return combo->currentText();
    if (auto* label = form.findChild<QLabel*>(name)) return label->text();
    return Find<QLineEdit>(form, name)->text();
}

// The one system message shown, as "title: text"; when there was not
// exactly one, how many there were.
inline QString OnlySystemMessage(const ScriptedDialogs& dialogs) {
    if (dialogs.systemMessages.size() != 1)
        return QString("%1 system messages").arg(dialogs.systemMessages.size());
    return dialogs.systemMessages[0].title + ": " + dialogs.systemMessages[0].text;
}

// The texts of the program's message windows shown, in turn.
inline QStringList ShownTexts(const ScriptedDialogs& dialogs) {
    QStringList texts;
    for (const ShownWindow& message : dialogs.shown) texts << message.text;
    return texts;
}

// Clicks into the box and types, as a user does.
inline void TypeInto(QWidget& form, const char* name, const QString& keys) {
    QWidget* box = Find<QWidget>(form, name);
    if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    for (const QChar ch : keys) {
        if (ch.unicode() < 128) {
            QTest::keyClick(box, ch.toLatin1());
        } else {
            // A letter with no key of its own, as an input method gives it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
}

// Picks the list entry with the text, as a click in the open list does.
inline void Pick(QWidget& form, const char* combo, const QString& entry) {
    auto* box = Find<QComboBox>(form, combo);
    const int index = box->findText(entry);
    if (index < 0) qFatal("no entry %s in %s", qPrintable(entry), combo);
    box->setCurrentIndex(index);
    emit box->activated(index);
    QApplication::processEvents();
}

inline void Tab(QWidget& form) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, Qt::Key_Tab);
    QApplication::processEvents();
    QTest::qWait(5);  // checks that run once the focus has moved
}

// The control holding the window's focus (after a message window closes the
// window may not be the active one yet, but its focus is set).
inline QString Focused(QWidget& form) {
    QWidget* focus = form.focusWidget();
    if (focus == nullptr) return {};
    // An editable combo box's text field stands for the box.
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo->objectName();
    return focus->objectName();
}

}  // namespace tw::test
