// The main window and its small dialogs used from the keyboard alone: Tab
// through the density calculator, Enter as Done and Esc as Cancel in the
// dialogs, Esc on the Exit question, and the Alt key that rates only when
// pressed on its own.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "engine/windows/frmMilitary.h"
#include "engine/windows/frmPRPort.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/windows/frmCdnRate.h"
#include "quotes/windows/frmChgDisc.h"
#include "quotes/windows/frmFuelSurcharge.h"
#include "quotes/windows/frmOceanDims.h"
#include "support/AppFolder.h"
#include "support/TempDir.h"
#include "support/windows/MainWindowFixture.h"
#include "support/windows/ScriptedDialogs.h"
#include "support/windows/WebEngineTestMain.h"

using tw::test::MainWindowFixture;

namespace {

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString("(none)");
}

// A key typed where the focus is, as a user types it.
void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no control has the focus");
    QTest::keyClick(focus, key);
    QApplication::processEvents();
}

void typeHere(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no control has the focus");
    QTest::keyClicks(focus, text);
}

void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(to, &event);
}

}  // namespace

class KeyboardUseTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<tw::test::TempDir> m_app, m_user;
    std::unique_ptr<tw::AppState> m_state;
    tw::test::ScriptedDialogs m_dialogs;

    void openTariff() {
        m_app = std::make_unique<tw::test::TempDir>();
        m_user = std::make_unique<tw::test::TempDir>();
        m_state = tw::test::OpenNewAppFolder(m_app->path(), m_user->path());
    }
    std::string setting(const char* key) { return tw::GetConfigValue(*m_state, key, "(none)"); }

private slots:
    void cleanup() {
        if (m_state) tw::CloseTariffDatabase(*m_state);
        m_state.reset();
    }

    // Tab goes H, W, D with each box's text selected, so the digits typed
    // replace its letter; Enter is Done: 48 x 40 x 48 inches make
    // 4 x 3.333333 x 4 = 53.33333 cubic feet.
    void calculatorTabsThroughItsBoxesAndEnterIsDone() {
        openTariff();
        QLineEdit volume("7");
        tw::frmOceanDims calculator(*m_state, volume);
        calculator.show();
        QVERIFY(QTest::qWaitForWindowActive(&calculator));
        const char* boxes[] = {"txtH", "txtW", "txtD"};
        const char* letters[] = {"H", "W", "D"};
        const char* typed[] = {"48", "40", "48"};
        for (int i = 0; i < 3; ++i) {
            QTRY_COMPARE(focusName(), QString(boxes[i]));
            auto* box = calculator.findChild<QLineEdit*>(boxes[i]);
            QTRY_COMPARE(box->selectedText(), QString(letters[i]));
            typeHere(typed[i]);
            QCOMPARE(box->text(), QString(typed[i]));
            if (i < 2) press(Qt::Key_Tab);
        }
        press(Qt::Key_Escape);  // no Cancel: the window stays
        QVERIFY(calculator.isVisible());
        press(Qt::Key_Return);
        QVERIFY(!calculator.isVisible());
        QCOMPARE(volume.text(), QString("53.33333"));
    }

    // The ocean volume box lets Tab leave it like any other box.
    void tabLeavesTheOceanVolumeBox() {
        MainWindowFixture f;
        auto* volume = f.find<QLineEdit>("txtOceanDensity");
        volume->show();
        f.typeInto("txtOceanDensity", "12.5");
        QCOMPARE(volume->text(), QString("12.5"));
        f.tab();
        QVERIFY2(!volume->hasFocus(), qPrintable(f.focused()));
    }

    // From the ocean volume box Tab reaches the density calculator, and
    // Enter opens it, as a click on it does.
    void tabReachesTheDensityCalculator() {
        MainWindowFixture f;
        for (const char* name : {"txtOceanDensity", "lblClickHere"}) f.find<QWidget>(name)->show();
        f.find<QLineEdit>("txtOceanDensity")->setFocus(Qt::TabFocusReason);
        f.tab();
        QCOMPARE(f.focused(), QString("lblClickHere"));
        QString opened;
        f.dialogs.expect([&](QDialog& dialog) {
            opened = dialog.objectName();
            dialog.reject();
        });
        press(Qt::Key_Return);
        QCOMPARE(opened, QString("frmOceanDims"));
        QCOMPARE(f.dialogs.pending(), std::size_t(0));
    }

    // After line 5 Tab goes to Rate and down the tool column; a heading
    // opened by Enter unfolds its group, whose commands Tab then reaches,
    // and Enter on the fuel surcharge opens its window.
    void tabReachesTheToolColumn() {
        MainWindowFixture f;
        f.find<QWidget>("cmbclass_4")->setFocus(Qt::TabFocusReason);
        f.tab();
        QCOMPARE(f.focused(), QString("lblRate"));
        f.tab();
        QCOMPARE(f.focused(), QString("lblCustomize"));
        QVERIFY(!f.find<QWidget>("lblFSC")->isVisible());
        press(Qt::Key_Return);
        QVERIFY(f.find<QWidget>("lblFSC")->isVisible());
        const char* group[] = {"lblApplyAccessorials", "lblCdnEXC", "lblDiscounts", "lblFSC"};
        for (const char* name : group) {
            f.tab();
            QCOMPARE(f.focused(), QString(name));
        }
        QString opened;
        f.dialogs.expect([&](QDialog& dialog) {
            opened = dialog.objectName();
            dialog.reject();
        });
        press(Qt::Key_Space);
        QCOMPARE(opened, QString("frmFuelSurcharge"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // In the exchange-rate and fuel windows Tab reaches the web link, and
    // Enter on it opens the page instead of storing and closing.
    void settingsWindowsReachTheirWebLinkByTab() {
        openTariff();
        const auto followLink = [this](QDialog& window, const char* box, const char* link) {
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.findChild<QWidget*>(box)->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), QString(link));
            QString opened;
            m_dialogs.expect([&](QDialog& dialog) {
                opened = dialog.objectName();
                dialog.reject();
            });
            press(Qt::Key_Return);
            QCOMPARE(opened, QString("frmBrowser"));
            QVERIFY(window.isVisible());
        };
        {
            tw::frmCdnRate rate(*m_state, m_dialogs);
            followLink(rate, "mskCdnRate", "lblExchFromWeb");
        }
        {
            tw::frmFuelSurcharge fuel(*m_state, m_dialogs);
            followLink(fuel, "mskFSC", "lblFSConWeb");
        }
        QCOMPARE(m_dialogs.unexpected, 0);
    }

    // After Exit, Tab reaches the carrier's web site and then the "Origin"
    // heading; Enter there saves the typed origin as the default, as a
    // double click on it does.
    void defaultOriginSavedFromTheKeyboard() {
        MainWindowFixture f;
        f.typeInto("txtozip", "60601");
        f.find<QWidget>("lblExit")->setFocus(Qt::TabFocusReason);
        f.tab();
        QCOMPARE(f.focused(), QString("lblWebSite"));
        f.tab();
        QCOMPARE(f.focused(), QString("lblOrigin"));
        f.dialogs.expectKey('\r');
        press(Qt::Key_Return);
        QCOMPARE(f.config("DC_origin"), std::string("60601"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // "Accessorial charges" run by Enter unfolds the list, and Tab goes on
    // into it, where Space picks the current service.
    void tabReachesTheUnfoldedAccessorialList() {
        MainWindowFixture f;
        f.find<QWidget>("lblCustomize")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        f.tab();
        QCOMPARE(f.focused(), QString("lblApplyAccessorials"));
        press(Qt::Key_Return);
        auto* list = f.find<QListWidget>("lstAccessorials");
        QTRY_VERIFY(list->isVisible());
        f.tab();
        QCOMPARE(f.focused(), QString("lstAccessorials"));
        press(Qt::Key_Down);
        const int row = list->currentRow();
        QVERIFY(row >= 0);
        QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
        press(Qt::Key_Space);
        QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    }

    // The offshore questions: Esc does not end them (they have no Cancel);
    // Enter does what Done does, with the option chosen.
    void offshoreQuestionsEndWithEnter() {
        openTariff();
        const std::string app = m_state->paths.appDir;
        {
            tw::frmMilitary question(app);
            question.show();
            QVERIFY(QTest::qWaitForWindowActive(&question));
            question.findChild<QRadioButton*>("OptMil")->setChecked(true);
            QTest::keyClick(&question, Qt::Key_Escape);
            QVERIFY(question.isVisible());
            press(Qt::Key_Return);
            QVERIFY(!question.isVisible());
            QCOMPARE(question.result(), int(QDialog::Accepted));
            QVERIFY(question.militaryBase());
        }
        {
            tw::frmPRPort question(app, tw::ExitPort::Elizabeth);
            question.show();
            QVERIFY(QTest::qWaitForWindowActive(&question));
            question.findChild<QRadioButton*>("OptFL")->setChecked(true);
            press(Qt::Key_Enter);  // the keypad's Enter too
            QVERIFY(!question.isVisible());
            QCOMPARE(int(question.chosenPort()), int(tw::ExitPort::Jacksonville));
        }
    }

    // The offshore questions open with the standing answer focused: the
    // arrow keys change it at once and Enter is Done.
    void offshoreQuestionsAnsweredWithTheArrows() {
        openTariff();
        const std::string app = m_state->paths.appDir;
        {
            tw::frmMilitary question(app);
            question.show();
            QVERIFY(QTest::qWaitForWindowActive(&question));
            QCOMPARE(focusName(), QString("Option2"));
            press(Qt::Key_Left);
            QVERIFY(question.findChild<QRadioButton*>("OptMil")->isChecked());
            press(Qt::Key_Return);
            QVERIFY(!question.isVisible());
            QVERIFY(question.militaryBase());
        }
        {
            tw::frmPRPort question(app, tw::ExitPort::Elizabeth);
            question.show();
            QVERIFY(QTest::qWaitForWindowActive(&question));
            QCOMPARE(focusName(), QString("OptNJ"));
            press(Qt::Key_Down);
            press(Qt::Key_Return);
            QVERIFY(!question.isVisible());
            QCOMPARE(int(question.chosenPort()), int(tw::ExitPort::Jacksonville));
        }
    }

    // Enter in the box stores what was typed, as Done does; Esc closes the
    // window and stores nothing.
    void settingsWindowsTakeEnterAsDoneAndEscAsCancel() {
        openTariff();
        tw::SetConfigValue(*m_state, "CDN_ExchangeRate", "1.2500");
        tw::SetConfigValue(*m_state, "FSC_fsc", "18.5");
        {
            tw::frmCdnRate rate(*m_state, m_dialogs);
            rate.show();
            QVERIFY(QTest::qWaitForWindowActive(&rate));
            QCOMPARE(focusName(), QString("mskCdnRate"));
            typeHere("1.3");
            press(Qt::Key_Escape);
            QVERIFY(!rate.isVisible());
        }
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.2500"));
        {
            tw::frmCdnRate rate(*m_state, m_dialogs);
            rate.show();
            QVERIFY(QTest::qWaitForWindowActive(&rate));
            typeHere("1.3");
            press(Qt::Key_Return);
            QVERIFY(!rate.isVisible());
            QCOMPARE(rate.result(), int(QDialog::Accepted));
        }
        QCOMPARE(setting("CDN_ExchangeRate"), std::string("1.3000"));
        {
            tw::frmFuelSurcharge fuel(*m_state, m_dialogs);
            fuel.show();
            QVERIFY(QTest::qWaitForWindowActive(&fuel));
            auto* box = fuel.findChild<tw::NumericMaskEdit*>("mskFSC");
            box->setFocus();
            box->selectAll();
            typeHere("7.5");
            press(Qt::Key_Return);
            QVERIFY(!fuel.isVisible());
        }
        QCOMPARE(setting("FSC_fsc"), std::string("07.5"));
        {
            tw::frmChgDisc discount(*m_state);
            discount.show();
            QVERIFY(QTest::qWaitForWindowActive(&discount));
            discount.findChild<tw::NumericMaskEdit*>("mskChgDisc")->setFocus();
            typeHere("25");
            press(Qt::Key_Return);
            QVERIFY(!discount.isVisible());
            QCOMPARE(discount.result(), int(QDialog::Accepted));
            QCOMPARE(discount.typedDiscount().left(2), QString("25"));
        }
        {
            tw::frmChgDisc discount(*m_state);
            discount.show();
            QVERIFY(QTest::qWaitForWindowActive(&discount));
            press(Qt::Key_Escape);
            QVERIFY(!discount.isVisible());
            QCOMPARE(discount.result(), int(QDialog::Rejected));
        }
    }

    // Esc on the Exit question is No: the program stays.
    void escOnTheExitQuestionIsNo() {
        MainWindowFixture f;
        f.dialogs.expectKey(27);
        f.click("lblExit");
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(f.dialogs.shown[0].title, QString("Exit Tollwise"));
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(int(f.state().message.Answer), tw::kAnswerNo);
        QVERIFY(f.window().isVisible());
    }

    // Alt on its own rates (here: the refusal of a shipment without weight);
    // Alt+F4, Alt+Tab (the window loses the focus before Alt comes up) and
    // Ctrl then Alt never do.
    void onlyALoneAltRates_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("rates");
        QTest::newRow("Alt alone") << "alone" << true;
        QTest::newRow("Alt+F4") << "F4" << false;
        QTest::newRow("Alt+Tab") << "switch" << false;
        QTest::newRow("Ctrl, then Alt") << "ctrl" << false;
    }
    void onlyALoneAltRates() {
        QFETCH(QString, how);
        QFETCH(bool, rates);
        MainWindowFixture f;
        f.enterLane("60601", "10001");
        QWidget* box = f.find<QLineEdit>("txtweight_0");
        box->setFocus();
        QApplication::processEvents();
        if (rates) f.dialogs.expectKey('\r');
        if (how == "ctrl") {
            sendKey(box, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
            sendKey(box, QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
        } else {
            sendKey(box, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        }
        if (how == "F4") {
            sendKey(box, QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
            sendKey(box, QEvent::KeyRelease, Qt::Key_F4, Qt::AltModifier);
        } else if (how == "switch") {
            QEvent away(QEvent::WindowDeactivate);
            QApplication::sendEvent(&f.window(), &away);
        }
        sendKey(box, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::processEvents();
        QCOMPARE(f.dialogs.shown.size(), std::size_t(rates ? 1 : 0));
        if (rates) QCOMPARE(f.dialogs.shown[0].text, QString("No commodity weight entered."));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The help tells the user to rate with Alt; Alt with a letter (Alt+R,
    // what a clerk may try) types nothing into the box that has the focus,
    // and rates nothing either.
    void anAltLetterTypesNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::newRow("weight") << "txtweight_0"
                                << "1200";
        QTest::newRow("origin") << "txtozip"
                                << "60";
        QTest::newRow("destination") << "txtdzip"
                                     << "10";
    }
    void anAltLetterTypesNothing() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        MainWindowFixture f;
        auto* edit = f.find<QLineEdit>(box.toLatin1().constData());
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(before);
        QTest::keyClick(edit, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_7, Qt::AltModifier);
        QApplication::processEvents();
        QCOMPARE(edit->text(), before);
        QCOMPARE(f.dialogs.shown.size(), std::size_t(0));
        // Typing goes on as before once Alt is up.
        QTest::keyClicks(edit, "1");
        QCOMPARE(edit->text(), before + "1");
    }
};

TW_WEBENGINE_TEST_MAIN(KeyboardUseTest)
#include "KeyboardUse_test.moc"
