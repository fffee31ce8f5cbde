#pragma once
// The upgrader: carries the customer's pricing profiles and bills of lading
// from an earlier edition's database into the current one. Done ends the
// program, since the program's own tables may have been replaced under it.

#include <QDialog>
#include <memory>

class QCheckBox;
class QRadioButton;

namespace tw {

struct AppState;
class ClickableLabel;
class Database;
class DialogSeam;

class frmUpgrade : public QDialog {
    Q_OBJECT
public:
    frmUpgrade(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmUpgrade() override;

    // Whether the window was finished with Done (the program then ends).
    bool finished() const { return m_finished; }

    // Esc and the frame's close box: once a group has been copied, the
    // program's tables may have changed under it, so they finish as Done.
    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lblUpgrade_Click();
    void lblDone_Click();
    int editionDigit() const;
    bool PickDBFrom(int digit);
    bool PickDB2008();
    // Opens a picked database; 0 when it opened, else the error number.
    int openDatabase(const QString& path, std::unique_ptr<Database>& db);
    void UpgradeDatabases(const QString& edition);
    bool confirm(const QString& text);
    void copyGroup(const std::vector<std::string>& tables);
    void showOpenError(const QString& edition, int number);

    AppState& m_state;
    DialogSeam& m_dialogs;
    QRadioButton* m_options[5] = {};  // opt2007 .. opt2003, left to right
    QCheckBox* chkDiscounts = nullptr;
    QCheckBox* chkBL = nullptr;
    ClickableLabel* lblUpgrade = nullptr;
    ClickableLabel* lblDone = nullptr;
    QString strDBFrom, strDB2008;
    std::unique_ptr<Database> dbFrom, db2008;
    bool m_finished = false;
    bool m_copied = false;  // a group was copied into the current database
};

// Opens the upgrader from the main window; returns whether it was finished
// with Done, so that the program ends.
bool OpenUpgrader(AppState& state, DialogSeam& dialogs, QWidget* parent);

}  // namespace tw
