#pragma once
// The web page window: one of the carrier's pages (home, fuel surcharge,
// exchange rate, chosen by the opener through MainWindowState.BrowserPage)
// in an embedded web view, with a toolbar to go back and forward, stop,
// refresh, print the window's picture and close.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>

class QAction;
class QTimer;
class QToolBar;

namespace tw {

struct AppState;
class DialogSeam;

class frmBrowser : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kDesignCaption = "Welcome to the Halvorn WebSite!";
    static constexpr const char* kBusyCaption = "Working...";

    frmBrowser(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    // The web view, a QWebEngineView (the engine is loaded with the window,
    // so it is reached through its properties, slots and signals).
    QWidget* view() const { return brwHalvorn; }
    // The toolbar button with the key ("Back", "Forward", "Stop", "Refresh",
    // "Home", "Search", "Print", "Exit").
    QAction* button(const QString& key) const;
    bool isBusy() const { return m_busy; }

private:
    void tbToolBar_ButtonClick(const QString& key);
    void timTimer_Timer();

private slots:
    void brwHalvorn_DownloadBegin();
    void brwHalvorn_DownloadComplete();

private:
    void printWindowImage();

    AppState& m_state;
    DialogSeam& m_dialogs;
    void load(const std::string& address);
    QString pageTitle() const;

    QWidget* brwHalvorn = nullptr;
    QToolBar* tbToolBar = nullptr;
    QTimer* timTimer = nullptr;
    bool m_busy = false;
    std::optional<std::string> m_searchPage;  // the carrier's search page, if set
};

}  // namespace tw
