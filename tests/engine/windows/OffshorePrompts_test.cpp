// The exit-port and military-base windows, driven as a user would: the
// option clicked, the Done label clicked, and what the question returns;
// then the offshore set-up asking through them.

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "engine/AppState.h"
#include "engine/OffshoreSetup.h"
#include "engine/Prompter.h"
#include "engine/windows/OffshorePrompts.h"
#include "platform/widgets/LabelHover.h"
#include "support/FakeEntryView.h"
#include "support/TinyTariff.h"
#include "support/windows/ScriptedDialogs.h"

using tw::ExitPort;
using tw::test::ScriptedDialogs;

// The exit-port table stores ExitPort values through addColumn and QFETCH, which keep them in a
// QVariant, so the type must be registered as a metatype. The macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(tw::ExitPort)

namespace {

// A missing widget fails the running test under its name, but QVERIFY2 returns from this helper
// only: the handler that called it goes on with its next step.
void click(QDialog& window, const char* name) {
    QWidget* widget = window.findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, name);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A missing option reads as not checked, so a test that expects false should also expect true of
// the other option.
bool checked(QDialog& window, const char* name) {
    const QRadioButton* option = window.findChild<QRadioButton*>(name);
    return option != nullptr && option->isChecked();
}

// Labels are tried before radio buttons, and the type is part of the search. A missing widget
// gives its name, such as "<no OptNJ>", so a failed list comparison tells which one is absent.
QString text(QDialog& window, const char* name) {
    if (const QLabel* label = window.findChild<QLabel*>(name)) return label->text();
    if (const QRadioButton* option = window.findChild<QRadioButton*>(name)) return option->text();
    return "<no " + QString(name) + ">";
}

// Answers each message at once with Yes and keeps its text, so nothing waits for a user. A test
// has to look at the list itself to learn that a message came.
class NoMessages : public tw::Prompter {
public:
    int ShowMessage(const std::string& text, int, const std::string&) override {
        shown.push_back(text);
        return tw::kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string&) override {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test first hands its clicks to ScriptedDialogs and then asks the
// question, because the call returns only with the answer.
class OffshorePromptsTest : public QObject {
    Q_OBJECT

private slots:
    // Each port is once kept as opened and once changed to the other, so neither a fixed answer
    // nor one that merely repeats the preselection passes all four rows.
    void exitPort_data() {
        QTest::addColumn<ExitPort>("preselected");
        QTest::addColumn<QString>("clicked");  // the option clicked before Done, or none
        QTest::addColumn<ExitPort>("answer");
        QTest::newRow("Elizabeth as opened") << ExitPort::Elizabeth << "" << ExitPort::Elizabeth;
        QTest::newRow("Jacksonville as opened")
            << ExitPort::Jacksonville << "" << ExitPort::Jacksonville;
        QTest::newRow("Jacksonville changed to Elizabeth")
            << ExitPort::Jacksonville << "OptNJ" << ExitPort::Elizabeth;
        QTest::newRow("Elizabeth changed to Jacksonville")
            << ExitPort::Elizabeth << "OptFL" << ExitPort::Jacksonville;
    }
    void exitPort() {
        QFETCH(ExitPort, preselected);
        QFETCH(QString, clicked);
        QFETCH(ExitPort, answer);
        ScriptedDialogs dialogs;
        // The folder does not exist, so the window has to open and answer without finding any file
        // there.
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        // What the window shows is copied out and compared after the call: a failed QCOMPARE
        // inside the handler would leave only the handler, with the question still open.
        bool njAtOpen = false, flAtOpen = false;
        dialogs.expect([&](QDialog& window) {
            njAtOpen = checked(window, "OptNJ");
            flAtOpen = checked(window, "OptFL");
            // The temporary byte array lives until the end of this statement, so the pointer stays
            // valid throughout the click.
            if (!clicked.isEmpty()) click(window, clicked.toLatin1().constData());
            click(window, "lblPort");
        });
        QCOMPARE(prompts.askExitPort(preselected), answer);
        // Both options are compared, so exactly the preselected one may be set at opening: for
        // Jacksonville, OptNJ is clear and OptFL is checked.
        QCOMPARE(njAtOpen, preselected == ExitPort::Elizabeth);
        QCOMPARE(flAtOpen, preselected == ExitPort::Jacksonville);
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(dialogs.shown[0].name, QString("frmPRPort"));
        QCOMPARE(dialogs.unexpected, 0);
    }

    void exitPortWindowContents() {
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        QStringList texts;
        bool njAbove = false, frameless = false;
        QColor heading;
        dialogs.expect([&](QDialog& window) {
            for (const char* name : {"Label1", "OptNJ", "OptFL", "lblPort"})
                texts << text(window, name);
            // Only the order is checked, not exact positions, so the layout may move as long as
            // Elizabeth stays above Jacksonville.
            njAbove =
                window.findChild<QWidget*>("OptNJ")->y() < window.findChild<QWidget*>("OptFL")->y();
            frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
            heading = tw::LabelColor(*window.findChild<QLabel*>("Label1"));
            click(window, "lblPort");
        });
        prompts.askExitPort(ExitPort::Elizabeth);
        QCOMPARE(texts, QStringList({"Please Enter US Exit Port", "Elizabeth, NJ",
                                     "Jacksonville, FL", "Done"}));
        QVERIFY(njAbove);
        QVERIFY(frameless);
        QCOMPARE(heading, QColor(Qt::white));
    }

    // Done is the only way out: Esc and the frame's close leave the
    // question open.
    void onlyDoneEndsTheQuestion() {
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        bool openAfterEsc = false, openAfterClose = false;
        dialogs.expect([&](QDialog& window) {
            tw::test::TypeKey(window, 27);
            // Visibility is read straight after each attempt, before the next one, so a failure
            // tells whether Esc or the close ended the window.
            openAfterEsc = window.isVisible();
            window.close();
            openAfterClose = window.isVisible();
            click(window, "OptMil");
            click(window, "lblMil");
        });
        // The window opens on No, so a true answer also shows that the options and Done still work
        // after both attempts.
        QVERIFY(prompts.askMilitaryBase());
        QVERIFY(openAfterEsc);
        QVERIFY(openAfterClose);
        QCOMPARE(dialogs.unexpected, 0);
    }

    void military_data() {
        QTest::addColumn<QStringList>("clicks");  // options clicked before Done
        QTest::addColumn<bool>("answer");
        QTest::newRow("No as opened") << QStringList() << false;
        QTest::newRow("Yes") << QStringList({"OptMil"}) << true;
        // Clicking No after Yes must clear Yes, which shows that the two options exclude each
        // other and that the last choice counts.
        QTest::newRow("Yes then No") << QStringList({"OptMil", "Option2"}) << false;
    }
    void military() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, answer);
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        // Both flags start at the opposite of what is expected, so the checks below fail if the
        // handler never runs.
        bool noAtOpen = false, yesAtOpen = true;
        dialogs.expect([&](QDialog& window) {
            noAtOpen = checked(window, "Option2");
            yesAtOpen = checked(window, "OptMil");
            for (const QString& name : clicks) click(window, name.toLatin1().constData());
            click(window, "lblMil");
        });
        QCOMPARE(prompts.askMilitaryBase(), answer);
        QVERIFY(noAtOpen);
        QVERIFY(!yesAtOpen);
        QCOMPARE(dialogs.shown.at(0).name, QString("frmMilitary"));
    }

    void militaryWindowContents() {
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        QStringList texts;
        bool sideBySide = false, yesFirst = false;
        dialogs.expect([&](QDialog& window) {
            for (const char* name : {"Label2", "Label1", "OptMil", "Option2", "lblMil"})
                texts << text(window, name);
            const QWidget* yes = window.findChild<QWidget*>("OptMil");
            const QWidget* no = window.findChild<QWidget*>("Option2");
            // Equal y and a smaller x put Yes to the left of No on one row, whatever the exact
            // coordinates.
            sideBySide = yes->y() == no->y();
            yesFirst = yes->x() < no->x();
            click(window, "lblMil");
        });
        prompts.askMilitaryBase();
        QCOMPARE(texts, QStringList({"Is this Shipment going to a Military Base?",
                                     "Is this going to a military base?", "Yes", "No", "Done"}));
        QVERIFY(sideBySide);
        QVERIFY(yesFirst);
    }

    // The Done label lights blue under the pointer and goes black again over
    // the window's background.
    void doneLabelHover() {
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts("/nonexistent/", dialogs, nullptr);
        QColor over, away;
        dialogs.expect([&](QDialog& window) {
            QLabel* done = window.findChild<QLabel*>("lblPort");
            // With no position given, the pointer goes to the middle of the label.
            QTest::mouseMove(done);
            over = tw::LabelColor(*done);
            // Two pixels in from the left and bottom edges: in a window 100 high this is the point
            // (2, 98), away from the label. Both colours are saved before the click, which uses
            // the label again.
            QTest::mouseMove(&window, QPoint(2, window.height() - 2));
            away = tw::LabelColor(*done);
            click(window, "lblPort");
        });
        prompts.askExitPort(ExitPort::Elizabeth);
        QCOMPARE(over, QColor(0, 0, 255));
        QCOMPARE(away, QColor(Qt::black));
    }

    // The set-up asks through the real windows: a Puerto Rico destination
    // from an origin served by an "N" centre opens on Jacksonville; the user
    // picks Elizabeth.
    void setUpAsksThroughTheWindows() {
        tw::test::TinyTariff tariff;
        // The rows go in before start(), so they are already stored when the tariff is opened: the
        // origin's centre, a Puerto Rico point and an Alaska point.
        tariff.sql({"INSERT INTO Fullzip VALUES ('60601', 'NCH')",
                    "INSERT INTO \"PR Delvy zones\" VALUES ('00716', 'PONCE', 4)",
                    "INSERT INTO AK_Zones2 VALUES ('FAIRBANKS', '99701', 3)"});
        tw::AppState& state = tariff.start();
        state.rating.Origin = {.PostalCode = "60601", .State = "IL"};
        tw::test::FakeEntryView view(&state);
        NoMessages messages;
        ScriptedDialogs dialogs;
        tw::OffshorePrompts prompts(tw::AppPath(state), dialogs, nullptr);

        bool jacksonvilleAtOpen = false;
        dialogs.expect([&](QDialog& window) {
            jacksonvilleAtOpen = checked(window, "OptFL");
            click(window, "OptNJ");
            click(window, "lblPort");
        });
        // The point box and the rating destination are set to the same place before the call, as
        // the set-up is given both the view and the state.
        view.setPointBoxText(1, "00716");
        state.rating.Dest = {.PostalCode = "00716", .State = "PR"};
        tw::SetOffshoreDestination(state, {view, messages, prompts}, "PR");
        QVERIFY(jacksonvilleAtOpen);
        // Choosing Elizabeth replaces the Puerto Rico ZIP 00716 as the rating destination with
        // 07072, so the user's choice reaches the rating and not just the window.
        QCOMPARE(state.rating.Dest.PostalCode, std::string("07072"));

        // The second script is added only after the first question is answered. The same prompts
        // object then serves the Alaska destination, with the origin unchanged.
        dialogs.expect([&](QDialog& window) {
            click(window, "OptMil");
            click(window, "lblMil");
        });
        view.setPointBoxText(1, "FAIRBANKS, AK");
        state.rating.Dest = {.PostalCode = "99701", .State = "AK"};
        tw::SetOffshoreDestination(state, {view, messages, prompts}, "AK");
        QVERIFY(state.rating.Offshore.MilitaryDelivery);
        // Two windows in all, one for each destination: Puerto Rico asks only for the port and
        // Alaska only about the base.
        QCOMPARE(dialogs.shown.size(), std::size_t{2});
        QCOMPARE(dialogs.unexpected, 0);
        QVERIFY(messages.shown.empty());
    }
};

// Supplies main() with the application object that widgets need before any window is made, then
// runs the slots of the class.
QTEST_MAIN(OffshorePromptsTest)
#include "OffshorePrompts_test.moc"
