/*
 * Builds the windows' frame and controls in one look and holds the small services their commands
 * run through. The placing functions create each control as a child of the form, which therefore
 * owns it, and give it an object name. Those names matter later: EnableByPrefix switches controls
 * by the start of their name, and ShowRefusal finds the control to focus by its full name.
 * RunGuarded wraps a command so that an exception ends in a message box instead of reaching Qt's
 * event loop.
 */
#include "billoflading/windows/BillWindowLook.h"

#include <QFrame>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <exception>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

const QColor kBackground(144, 160, 196);
const QColor kLineBlue(50, 70, 132);

QFont verdana(double points, bool bold) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void PrepareBillWindow(QDialog* form, const char* name, const QString& title,
                       const std::string& appDir) {
    form->setObjectName(name);
    form->setWindowTitle(title);
    form->setModal(true);
    // Without tracking, Qt reports moves only while a button is held down, and the lit labels
    // would not go dark again when the pointer leaves them for the window.
    form->setMouseTracking(true);
    // CustomizeWindowHint turns the default title bar buttons off; WindowTitleHint then brings
    // back the caption alone.
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, kBackground);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    form->setFont(verdana(9, false));
    SetWindowFingerCursor(*form, LoadFingerCursor(QString::fromStdString(appDir)));
}

ClickableLabel* PlaceBillCommand(QDialog* form, const char* name, const QString& text, int x,
                                 int y) {
    auto* label = new ClickableLabel(form);
    label->setObjectName(name);
    label->setText(text);
    label->setFont(verdana(11, true));
    label->move(x, y);
    // Set before adjustSize(), which keeps to the minimum: a short caption such as "Edit" still
    // gets a label 110 pixels wide to point at.
    label->setMinimumWidth(110);
    label->adjustSize();
    // The form is the context object of the connection, so Qt drops it when the form goes and the
    // captured pointer is not used after that.
    QObject::connect(label, &ClickableLabel::hovered, form,
                     [label, form] { HighlightLabel(*label, *form, kHoverWhite); });
    return label;
}

QLabel* PlaceHeading(QWidget* form, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, form);
    label->setObjectName(name);
    label->setFont(verdana(9, true));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* PlaceTextBox(QWidget* form, const char* name, int x, int y, int width, int maxLength,
                        bool digitsOnly) {
    auto* box = new QLineEdit(form);
    box->setObjectName(name);
    box->setGeometry(x, y, width, 24);
    // With 0 the box keeps Qt's own default limit.
    if (maxLength > 0) box->setMaxLength(maxLength);
    // The pattern must match the whole text, so a paste with one letter in it is refused entirely;
    // the star lets the box be emptied. The box owns the validator.
    if (digitsOnly)
        box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
    return box;
}

QComboBox* PlaceCombo(QWidget* form, const char* name, int x, int y, int width, bool editable) {
    auto* combo = new QComboBox(form);
    combo->setObjectName(name);
    combo->setGeometry(x, y, width, 24);
    combo->setEditable(editable);
    // By default Enter in an editable combo box adds the typed text to the list; here the list
    // holds only what the window puts in.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    return combo;
}

void KeepTypedText(QComboBox* combo) {
    // Qt gives an editable combo box a completer of its own when it becomes editable, so this has
    // to run after PlaceCombo.
    combo->setCompleter(nullptr);
}

void PlaceLine(QWidget* form, const char* name, int x, int y, int width) {
    auto* line = new QFrame(form);
    line->setObjectName(name);
    line->setGeometry(x, y, width, 2);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kLineBlue);
    line->setPalette(palette);
}

void PlaceBillPicture(QWidget* form, const std::string& appDir, const QRect& area) {
    auto* picture = new QLabel(form);
    picture->setObjectName("Image1");
    picture->setGeometry(area);
    picture->setMouseTracking(true);
    // The file name is joined on as it stands, so appDir must end with a separator. A picture that
    // cannot be loaded leaves the label empty.
    const QPixmap pixmap(QString::fromStdString(appDir) + "graphics/truck.png");
    if (!pixmap.isNull())
        picture->setPixmap(
            pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SetComboList(QComboBox* combo, const std::vector<std::string>& items, int show) {
    const QString text = combo->currentText();
    // Clearing and refilling would otherwise signal changes the user did not make. The earlier
    // blocking state is put back at the end, so a caller that had already blocked the signals
    // keeps them blocked.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const std::string& item : items) combo->addItem(toQ(item));
    if (show >= 0 && show < combo->count()) {
        combo->setCurrentIndex(show);
    } else {
        // Qt selects the first entry when items go into an empty list, so "nothing chosen" must be
        // set explicitly. With three items, show = 2 picks the last, while 3 or -1 ends here.
        combo->setCurrentIndex(-1);
    }
    // clear() has emptied the edit line too, so the text read at the start is written back,
    // whether or not it is in the new list.
    if (combo->isEditable() && show < 0) combo->setEditText(text);
    combo->blockSignals(blocked);
}

void EnableByPrefix(QWidget* form, std::initializer_list<const char*> prefixes, bool enabled) {
    // Direct children only: a window opened over this one is its child too.
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        for (const char* prefix : prefixes) {
            if (name.startsWith(prefix)) {
                child->setEnabled(enabled);
                break;
            }
        }
    }
}

void SystemBox(DialogSeam& dialogs, QWidget* form, const std::string& title,
               const std::string& text) {
    QString shown = toQ(text);
    // Qt breaks lines at "\n", while the messages are written with "\r".
    shown.replace('\r', '\n');
    dialogs.systemMessage(form, toQ(title), shown);
}

bool Message(AppState& state, DialogSeam& dialogs, QWidget* form, const std::string& text,
             int style, const std::string& title) {
    return ShowMessage(state, dialogs, form, text, style, title) == kAnswerYes;
}

void ShowRefusal(AppState& state, DialogSeam& dialogs, QWidget* form, const BillRefusal& refusal) {
    if (refusal.systemBox) {
        SystemBox(dialogs, form, refusal.title, refusal.message);
    } else {
        ShowMessage(state, dialogs, form, refusal.message, kStyleOk, refusal.title);
    }
    // The focus is moved last, once the call that shows the box has returned.
    if (QWidget* focus = form->findChild<QWidget*>(toQ(refusal.focus))) focus->setFocus();
}

void RunGuarded(AppState& state, DialogSeam& dialogs, QWidget* form,
                const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // The command may have stopped before putting back a pointer it had set on the window.
        // Nothing else is undone here: changes made before the exception stay unless the command
        // guards them itself. What is not a std::exception passes through.
        form->unsetCursor();
        ShowMessage(state, dialogs, form, e.what(), kStyleOk, "Error");
    }
}

Database& BillDatabase(AppState& state) {
    // The pointer is not checked, so dbTariff must be set before a window asks for the database.
    return *state.db().dbTariff;
}

}  // namespace tw
