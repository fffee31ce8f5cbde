#pragma once
// What a pricing window's test holds for each test function: a scratch copy
// of the sample tariff, the scripted answers to modal windows, and the
// window under test, shown and active. A test class derives from it beside
// QObject, starts it in init() and ends it in cleanup(), where every
// scripted answer must have been used and no unexpected window shown.

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "support/SampleTariff.h"
#include "support/windows/ScriptedDialogs.h"

namespace tw::test {

template <typename Window>
class ScratchWindowTest {
protected:
    std::unique_ptr<SampleTariff> m_tariff;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Window> m_window;

    AppState& state() { return m_tariff->state(); }

    void startScratch() {
        m_tariff = std::make_unique<SampleTariff>();
        m_dialogs = ScriptedDialogs();
    }
    void endScratch() {
        m_window.reset();
        QCOMPARE(m_dialogs.unexpected, 0);
        QCOMPARE(m_dialogs.pending(), std::size_t(0));
        m_tariff.reset();
    }
    // The next message shown must have this title and text; Enter answers it.
    void answerOk(const QString& title, const QString& text) {
        m_dialogs.expect([this, title, text](QDialog& dialog) {
            QCOMPARE(m_dialogs.shown.back().title, title);
            QCOMPARE(m_dialogs.shown.back().text, text);
            TypeKey(dialog, '\r');
        });
    }
    void showActive() {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
};

}  // namespace tw::test
