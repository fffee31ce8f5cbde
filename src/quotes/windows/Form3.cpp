/*
 * Builds the main window, starts the rating engine behind it, filters the program's events and
 * closes the engine's database at the end. The constructor gathers the numbered controls into
 * arrays, connects the handlers and then loads. m_startedUp turns true only at the end of a load
 * without a database error; activation and the saving of defaults depend on it. The event filter
 * sits on the application, so it sees keys, focus changes and pointer moves before their widgets
 * do and passes them to the entry-area handlers.
 */
#include "quotes/windows/Form3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include "engine/AppState.h"
#include "engine/Settings.h"
#include "engine/Startup.h"
#include "engine/StartupLists.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/EntryBoxHabits.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/TypeToPick.h"
#include "ui_Form3.h"

namespace tw {

namespace {

constexpr const char* kDesignCaption = "Tollwise2008";

// A child widget paints its palette background only with auto-fill on, so setting the colour alone
// could show nothing.
void setBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

Form3::Form3(AppState& state, DialogSeam& dialogs, SubsystemWindows windows, QWidget* parent)
    : QWidget(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_windows(std::move(windows)),
      m_prompter(state, dialogs, this),
      m_questions(state.paths.appDir, dialogs, this),
      m_ui(std::make_unique<Ui::Form3>()) {
    m_ui->setupUi(this);
    // Without tracking, Qt reports pointer moves only while a button is held, and the hover
    // effects would not follow the pointer.
    setMouseTracking(true);
    m_ui->Image1->setMouseTracking(true);
    // These arrays must be filled before connectEntryArea, which already shows and orders the line
    // boxes through them, and before Form_Load fills the class lists. The index is the line number
    // from 0.
    m_weight = {m_ui->txtweight_0, m_ui->txtweight_1, m_ui->txtweight_2, m_ui->txtweight_3,
                m_ui->txtweight_4};
    m_class = {m_ui->cmbclass_0, m_ui->cmbclass_1, m_ui->cmbclass_2, m_ui->cmbclass_3,
               m_ui->cmbclass_4};
    // Typing a class picks the class the keys spell ("5" "0" is 50, not 500).
    for (QComboBox* box : m_class) TypeToPick::attach(*box);
    m_density = {m_ui->txtDensity_0, m_ui->txtDensity_1, m_ui->txtDensity_2, m_ui->txtDensity_3,
                 m_ui->txtDensity_4};
    m_classHeading = {m_ui->lblclass_0, m_ui->lblclass_1, m_ui->lblclass_2, m_ui->lblclass_3,
                      m_ui->lblclass_4};
    m_pcf = {m_ui->lblPCF_0, m_ui->lblPCF_1, m_ui->lblPCF_2, m_ui->lblPCF_3, m_ui->lblPCF_4};
    m_hawaiiOptions = {m_ui->chkHawaiiWillCall, m_ui->chkHawaiiDockDrop,
                       m_ui->chkHawaiiBargeService, m_ui->chkHIOffshoreOnly};
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName("Timer1");
    connect(m_timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
    connectMenuLabels();
    connectMenuWindows();
    connectEntryArea();
    // Key preview: the window sees key presses before the focused control.
    qApp->installEventFilter(this);
    // Every window of the program opens from this one; the entry boxes'
    // habits hold in all of them, ahead of this window's own key checks.
    InstallEntryBoxHabits(*qApp);

    Form_Initialize();
    Form_Load();
}

// The members, m_ui among them, are destroyed before the child widgets are, so the filter is taken
// off first: a late event must not reach code that reads m_ui.
Form3::~Form3() {
    qApp->removeEventFilter(this);
}

void Form3::Form_Initialize() {
    m_state.mainPicks.Liftgate = m_state.mainPicks.Guaranteed = m_state.mainPicks.Hazardous = false;
    m_state.quotePicks.Liftgate = m_state.quotePicks.Guaranteed = m_state.quotePicks.Hazardous =
        false;
}

void Form3::applyColours() {
    setBackground(*this, QColor(27, 86, 167));
    for (QFrame* line : {m_ui->Line1, m_ui->Line2}) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        line->setPalette(palette);
    }
    // The tool column and the entry area sit on panels of the Hawaii options'
    // grey, where the black captions read well; the pointer passes through
    // them to the window's background.
    const QColor panel(152, 157, 175);
    for (QFrame* area : {m_ui->pnlTools, m_ui->pnlEntry}) {
        setBackground(*area, panel);
        area->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QCheckBox* option : m_hawaiiOptions) setBackground(*option, panel);
    const QString graphics = QString::fromStdString(m_state.paths.appDir) + "/graphics/";
    m_ui->Image1->setPixmap(QPixmap(graphics + "logo.png"));
    m_ui->Picture2->setPixmap(QPixmap(graphics + "truck.png"));
    // Labels show black text until the pointer lights one up.
    ResetLabelColors(*this, kHoverWhite);
    QPalette heading = m_ui->hdlTools->palette();
    heading.setColor(QPalette::WindowText, Qt::white);
    m_ui->hdlTools->setPalette(heading);
}

// The start-up chain runs before the title, the class lists and the contact labels, which read
// what the state then holds. m_startedUp is set last, so a DbError at any earlier step leaves it
// false and the window with only Exit enabled.
void Form3::Form_Load() {
    try {
        applyColours();
        m_state.quote.AskCodAmount = true;
        RunStartupChain(m_state);
        setWindowTitle(QString::fromStdString("Halvorn Tollwise2008 -- rates effective " +
                                              m_state.settings.EffectiveDate));
        fillClassCombos();
        m_hoveredLabel = "nothing";
        m_ui->lblWebSite->setText(
            QString::fromStdString("Visit us at " + GetConfigValue(m_state, "WEB_Address", "")));
        m_ui->lblHelpDesk->setPlainText(
            QString::fromStdString("Phone: " + GetConfigValue(m_state, "HELP_Phone", "") +
                                   "\nE-mail: " + GetConfigValue(m_state, "HELP_Email", "")));
        m_startedUp = true;
    } catch (const DbError& error) {
        m_dialogs.systemMessage(
            this, kDesignCaption,
            QString::number(error.number()) + QChar(10) + QString::fromStdString(error.what()));
        disableAllButExit();
    }
}

void Form3::fillClassCombos() {
    QStringList classes;
    for (const std::string& c : m_state.lists.FreightClasses) classes << QString::fromStdString(c);
    const auto saved = SavedClassPositions(m_state);
    for (int i = 0; i < kEntryLines; ++i) {
        m_class[i]->clear();
        m_class[i]->addItems(classes);
        // A line with no saved position gets -1, which leaves its box without a pick instead of on
        // the first class.
        m_class[i]->setCurrentIndex(saved[i] ? *saved[i] : -1);
    }
}

// A window whose engine did not start can only be closed: the points are
// not chosen, the database may be closed, and any command could touch
// either.
void Form3::disableAllButExit() {
    for (QWidget* child : findChildren<QWidget*>()) {
        // Disabling a parent also disables its children, so the widgets that contain lblExit are
        // spared along with it.
        if (child != m_ui->lblExit && !child->isAncestorOf(m_ui->lblExit)) child->setEnabled(false);
    }
}

// Only the first showing schedules the activation. The zero timer lets this event finish first, so
// the focus changes and any message of the activation come from the event loop.
void Form3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        QTimer::singleShot(0, this, &Form3::Form_Activate);
    }
}

void Form3::Form_Activate() {
    if (!m_startedUp) return;
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(m_state.paths.appDir)));
    // Each step of the activation goes on whatever the one before met.
    try {
        // The list is filled only while empty, so a later activation keeps the check marks already
        // set.
        if (m_ui->lstAccessorials->count() == 0) fillAccessorialList();
    } catch (const DbError&) {
        // A broken accessorial table leaves the list empty; the rest of the
        // activation still runs.
    }
    try {
        const std::string origin = GetConfigValue(m_state, "DC_origin", "");
        if (origin.find_first_not_of(' ') != std::string::npos) {
            const std::size_t comma = origin.find(',');
            // Only the part before the first comma goes into the box: "12345,Town" gives "12345",
            // and a text without a comma goes in whole.
            m_ui->txtozip->setText(QString::fromStdString(
                comma == std::string::npos ? origin : origin.substr(0, comma)));
            // Setting the text moves no focus, so the check that leaving the box would run is
            // called directly.
            txtozip_LostFocus();
            m_ui->txtdzip->setFocus(Qt::OtherFocusReason);
        }
    } catch (const DbError&) {
    }
}

void Form3::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QWidget::closeEvent(event);
}

// m_closing makes a second close do nothing. The class picks are saved only after a complete
// start, since otherwise the unfilled boxes would overwrite the saved defaults with empty text;
// the database closes after the saving, and also when the start or the saving failed.
void Form3::Form_Unload() {
    if (m_closing) return;
    m_closing = true;
    if (m_startedUp) {
        try {
            for (int i = 0; i < kEntryLines; ++i) {
                SetConfigValue(m_state, "DC_defclass" + std::to_string(i),
                               m_class[i]->currentText().toStdString());
            }
        } catch (const DbError&) {
            // The program still closes; the earlier defaults stay saved.
        }
    }
    CloseTariffDatabase(m_state);
}

// Returning true swallows an event, false lets it go on to its widget. The Alt key is looked at
// first; then every key press made while this window is active ends in the first block, and the
// pointer and focus cases below do not see it.
bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (altKeyEvent(watched, *event)) return true;
    if (event->type() == QEvent::KeyPress && QApplication::activeWindow() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool modalOpen = QApplication::activeModalWidget() != nullptr;
        if (key->key() == Qt::Key_F1 && !modalOpen) {
            showHelp();
            return true;
        }
        // Every object's events arrive here, so the widget test must come before the cast, and
        // only this window's own children get the entry-area key rules.
        if (watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched)))
            return entryKeyPress(watched, key);
        return false;
    }
    // Moves over the picture go to Image1 and not to the window's mouseMoveEvent, so the
    // background hover is repeated here.
    if (watched == m_ui->Image1 && event->type() == QEvent::MouseMove) {
        backgroundHover("nothing");
        return false;
    }
    if (event->type() == QEvent::MouseMove &&
        std::find(m_hawaiiOptions.begin(), m_hawaiiOptions.end(), watched) !=
            m_hawaiiOptions.end()) {
        ResetLabelColors(*this, kHoverWhite);
        return false;
    }
    if (watched == m_ui->Image1 && event->type() == QEvent::MouseButtonPress) {
        if (m_ui->lstAccessorials->isVisible()) m_ui->lstAccessorials->hide();
        return false;
    }
    if (watched == m_ui->txtozip && event->type() == QEvent::MouseButtonRelease && m_startedUp) {
        txtozip_Click();
        return false;
    }
    // From here on only focus changes inside this window count; those of other windows and of
    // non-widget objects pass untouched.
    if (!watched->isWidgetType() || !isAncestorOf(static_cast<QWidget*>(watched))) return false;
    if (event->type() == QEvent::FocusIn) {
        focusIn(watched);
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window taking the focus (a message) is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focusOut(watched);
    }
    return false;
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
    backgroundHover("");
    QWidget::mouseMoveEvent(event);
}

void Form3::mousePressEvent(QMouseEvent* event) {
    if (m_ui->lstAccessorials->isVisible()) m_ui->lstAccessorials->hide();
    QWidget::mousePressEvent(event);
}

// Returns the window to its resting look: menu groups folded, help texts hidden, arrow cursor and
// unlit labels.
void Form3::backgroundHover(const char* hovered) {
    for (int group = 0; group <= 2; ++group) ShowMenuGroup(group, false);
    m_ui->lblHelpDesk->hide();
    m_ui->lblCall->hide();
    SetWindowArrowCursor(*this);
    m_hoveredLabel = hovered;
    ResetLabelColors(*this, kHoverWhite);
}

int Form3::message(const std::string& text, int style, const std::string& title) {
    return ShowMessage(m_state, m_dialogs, this, text, style, title);
}

void Form3::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const DbError& error) {
        // A handler that threw may have left the wait cursor on. It is cleared before the message,
        // so the user does not answer under a busy pointer.
        setBusy(false);
        message(error.what(), kStyleOk, "Error");
    }
}

}  // namespace tw
