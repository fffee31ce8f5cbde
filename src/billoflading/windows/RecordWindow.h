#pragma once
// What the parties and commodities windows share: one record shown at a
// time, chosen by name from an editable list, with New, Edit, Save and
// Delete (which reads "Abandon" while a record is added or edited), and
// the rules that keep a pick or a typed name from ending a mode that only
// Save or Abandon may end.

#include <QString>
#include <optional>
#include <string>

#include "billoflading/BillRecords.h"
#include "billoflading/windows/BillWindow.h"

class QComboBox;
class QEvent;

namespace tw {

class RecordWindow : public BillWindow {
    Q_OBJECT
public:
    bool boolAdding = false;
    bool boolEditing = false;

    void mlblNew_Click();
    void mlblEdit_Click();
    void mlblDelete_Click();

protected:
    RecordWindow(AppState& state, DialogSeam& dialogs, QWidget* parent);

    // The window's own parts.
    virtual void fillNames() = 0;
    virtual void clearForm() = 0;
    // Shows the record with the key (the boxes empty when it is not on
    // file) and labels the commands for viewing.
    virtual void showRecordOf(RecordKey key) = 0;
    // The key of the record the name finds; 0 when none.
    virtual RecordKey keyOfName(const std::string& name) = 0;
    // Back to viewing: the Delete caption and the boxes a viewed record has.
    virtual void backToViewing() = 0;
    // The stored name of a record, or nothing when it is gone.
    virtual std::optional<std::string> storedName(RecordKey key) = 0;
    // Asks, checks that no stored bill uses the record, and deletes it.
    virtual void deleteShown() = 0;

    // Labels the commands while a record is added or edited.
    void setEntryState();
    // Shows the record named in the name box; while adding, the box first
    // takes the first name of the list.
    void showRecord();
    // After a save: viewing again, the list refilled and the record saved
    // shown, found by its key: neither its place in the list nor its name
    // (which rows copied in from elsewhere may share) tells which it is.
    void showSaved(RecordKey key);
    // After a deletion: the list refilled and its first record shown.
    void showFirstRecord();
    // A name picked from the list; refused while adding or editing.
    void cmbName_Click();
    // A key typed into the name box while viewing is refused with the
    // message naming what the box holds ("B/L party name", "commodity
    // description"). Returns whether the event was taken.
    bool refuseNameTyping(QObject* watched, QEvent* event, const char* what);

    QComboBox* cmbName = nullptr;
    ClickableLabel* mlblNew = nullptr;
    ClickableLabel* mlblEdit = nullptr;
    ClickableLabel* mlblSave = nullptr;
    ClickableLabel* mlblDelete = nullptr;
    ClickableLabel* mlblDone = nullptr;
    RecordKey m_shownKey = 0;
    QString m_typedName;

private:
    void abandon(bool adding);
};

}  // namespace tw
