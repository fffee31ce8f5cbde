#pragma once
// The main window: the program starts in it and ends when it closes. Its
// entry area takes the shipment (origin, destination, five commodity lines,
// the ocean volume and the Hawaii options); its tool column of label
// buttons opens the other windows, and "Rate this shipment" checks the
// entries before the shipment is rated.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/windows/OffshorePrompts.h"
#include "engine/windows/WindowPrompter.h"
#include "platform/widgets/LoneAltKey.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/PointBoxes.h"
#include "quotes/QuoteContext.h"
#include "quotes/RateChecks.h"
#include "quotes/windows/SubsystemWindows.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace Ui {
class Form3;
}

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class Form3 : public QWidget, public PointBoxesView {
    Q_OBJECT
public:
    // windows: what the tool labels and the quote's Discounts command open;
    // without them those commands open nothing.
    Form3(AppState& state, DialogSeam& dialogs, SubsystemWindows windows = {},
          QWidget* parent = nullptr);
    ~Form3() override;

    // Whether the start-up chain ran to its end; after a failure only Exit
    // works.
    bool startedUp() const { return m_startedUp; }
    // Runs each time the window becomes the program's active window: at
    // first show and when a window opened from it closes.
    void Form_Activate();

    // Commands, also reachable by the keyboard.
    void lblRate_Click();
    void lblExit_Click();

    // The menu groups (0 customize, 1 rules tariff, 2 help).
    void ShowMenuGroup(int group, bool show);
    // Switches the five lines to density entry (Canadian domestic lanes) or
    // back to class entry; the other kind's values are kept.
    void ShowDensityEntry();
    void ShowClassEntry();

    const std::string& hoveredLabel() const { return m_hoveredLabel; }

    // What the engine's city search reads and writes of the entry area.
    std::string pointBoxText(std::uint8_t pointFlag) const override;
    void setPointBoxText(std::uint8_t pointFlag, const std::string& text) override;
    void setCityStateLabel(std::uint8_t pointFlag, const std::string& text) override;
    void showCityPickList(const std::vector<std::string>& entries) override;
    void clearCityPickList() override;
    std::string classBoxText(int box) const override;
    void focusPointBox(std::uint8_t pointFlag) override;
    void focusFirstWeight() override;
    void setBusy(bool busy) override;

    // What the point boxes' steps show.
    void showLineEntry(bool density) override;
    void showServiceCaption(const std::string& text) override;
    void showOceanEntry() override;
    void showHawaiiOptions() override;
    void showOffshoreOnlyOption() override;
    void clearHawaiiOptions() override;
    std::optional<std::string> pickedCity() const override;
    void focusCityPickList() override;
    void hideCityPickList() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Form_Initialize();
    void Form_Load();
    void Form_Unload();
    void applyColours();
    void fillClassCombos();
    void disableAllButExit();
    void fillAccessorialList();
    void connectMenuLabels();
    void connectEntryArea();
    void chainCommandsAfter(QWidget* last);

    // Hover and background.
    void hoverLabel(ClickableLabel* label, bool ignoredWhileBusy, bool nameTest, bool hidesHelpDesk,
                    int group);
    void backgroundHover(const char* hovered);

    // Menu commands.
    void runGuarded(const std::function<void()>& action);
    void lblOrigin_DblClick();
    void lblContactDrelin_Click();
    void lblPony_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void lblApplyAccessorials_Click();
    void Timer1_Timer();
    void lblClickHere_Click();
    // F1: the help pages in the help window.
    void showHelp();
    void connectMenuWindows();
    void openMenuWindow(QDialog& window);

    // Entry area.
    bool entryKeyPress(QObject* watched, QKeyEvent* event);
    void focusIn(QObject* watched);
    void focusOut(QObject* watched);
    void txtozip_LostFocus();
    void txtdzip_LostFocus();
    void cmbclass_LostFocus(int line);
    void txtweight_GotFocus(int line);
    // The point boxes' steps on this window.
    PointBoxes pointBoxes();
    void selectBoxText(QLineEdit* box);
    void hideOffshoreEntry();
    int lineOf(QObject* watched, const std::array<QWidget*, kEntryLines>& boxes) const;

    // Rate command.
    // The Alt key: a lone press rates; true when the event was the Alt key's.
    bool altKeyEvent(QObject* watched, const QEvent& event);
    void lstAccessorials_Click();
    // The pick rules over the list as it stands.
    void applyPickRules();
    // The list's services and their check marks, as they stand.
    std::vector<PickEntry> accessorialEntries() const;
    void saveAccessorialPicks();
    void foldAccessorialList();
    void refuse(const RateRefusal& refusal);
    EntryTexts weightTexts() const;
    // The entries the rating reads, as they stand.
    ShipmentEntries shipmentEntries() const;

    // City pick list.
    void lstCities_Click();
    void lstCities_LostFocus();
    bool cityListKeyPress(QKeyEvent* event);
    void txtozip_Click();
    void takeCityPick(bool byClick);

    int message(const std::string& text, int style, const std::string& title);
    // Runs a handler; broken tariff data it meets is shown as an error and
    // ends the handler, never the program.
    void guarded(const std::function<void()>& handler);

    AppState& m_state;
    DialogSeam& m_dialogs;
    const SubsystemWindows m_windows;
    WindowPrompter m_prompter;
    OffshorePrompts m_questions;
    std::unique_ptr<Ui::Form3> m_ui;
    bool m_startedUp = false;
    bool m_activatedOnce = false;
    bool m_closing = false;
    bool m_inCityPick = false;
    bool m_suppressAccessorialClick = false;  // SuppressAccessorialClick
    std::string m_hoveredLabel = "nothing";
    QTimer* m_timer1;
    LoneAltKey m_altKey;
    std::array<QLineEdit*, kEntryLines> m_weight{};
    std::array<QComboBox*, kEntryLines> m_class{};
    std::array<QLineEdit*, kEntryLines> m_density{};
    std::array<QLabel*, kEntryLines> m_classHeading{};
    std::array<QLabel*, kEntryLines> m_pcf{};
    std::array<QCheckBox*, 4> m_hawaiiOptions{};
};

}  // namespace tw
