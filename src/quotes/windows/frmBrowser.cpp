/*
 * Drives an embedded web view from a toolbar without naming the view's class, through properties,
 * slot names and string-based signals. The constructor builds the toolbar, places the view,
 * connects its load signals and only then loads the address that BrowserPage selects, so the
 * opener must set BrowserPage before making the window. Toolbar clicks go through one handler that
 * starts a short timer. The timer and the load slots share m_busy, which decides between the busy
 * caption and the page's title.
 */
#include "quotes/windows/frmBrowser.h"

#ifndef TW_HAVE_WEBENGINE
#error "the web page window needs Qt WebEngine (qt6-webengine-dev)"
#endif

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/AppState.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/WebEngineSetup.h"
#include "quotes/BrowserPages.h"

namespace tw {

namespace {

struct ToolButton {
    const char* key;
    const char* picture;              // under graphics/ of the application folder
    QStyle::StandardPixmap fallback;  // when the picture is missing
};

// Buttons appear in this order. Each key is at once the button's text, the object name that
// button() looks up and the string tbToolBar_ButtonClick compares, so a key changed here must
// change there as well.
const ToolButton kButtons[] = {
    {"Back", "tb_back.png", QStyle::SP_ArrowBack},
    {"Forward", "tb_forward.png", QStyle::SP_ArrowForward},
    {"Stop", "tb_stop.png", QStyle::SP_BrowserStop},
    {"Refresh", "tb_refresh.png", QStyle::SP_BrowserReload},
    {"Home", "tb_home.png", QStyle::SP_DirHomeIcon},
    {"Search", "tb_search.png", QStyle::SP_FileDialogContentsView},
    {"Print", "tb_print.png", QStyle::SP_DialogSaveButton},
    {"Exit", "tb_exit.png", QStyle::SP_DialogCloseButton},
};

constexpr int kBusyPollMs = 5;

}  // namespace

frmBrowser::frmBrowser(AppState& state, DialogSeam& dialogs, QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs) {
    setObjectName("frmBrowser");
    setWindowTitle(kDesignCaption);
    resize(900, 650);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QString graphics = QString::fromStdString(state.paths.appDir) + "graphics/";
    for (const ToolButton& b : kButtons) {
        const QPixmap picture(graphics + b.picture);
        const QIcon icon = picture.isNull() ? style()->standardIcon(b.fallback) : QIcon(picture);
        QAction* action = tbToolBar->addAction(icon, b.key);
        action->setObjectName(b.key);
        const QString key = b.key;
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
    // Esc is Exit wherever the focus is, the page included, so the window is
    // left from the keyboard.
    button("Exit")->setShortcut(QKeySequence(Qt::Key_Escape));
    button("Exit")->setShortcutContext(Qt::WindowShortcut);

    // The browser fills the window below the toolbar at every size.
    QString unavailable;
    brwHalvorn = MakeWebView(this, unavailable);
    // A plain widget stands in when no view could be made, so the layout and the later calls
    // through brwHalvorn still have an object to work on.
    if (!brwHalvorn) {
        brwHalvorn = new QWidget(this);
        m_dialogs.systemMessage(this, "Error", "The web page cannot be shown: " + unavailable);
    }
    brwHalvorn->setObjectName("brwHalvorn");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbToolBar);
    layout->addWidget(brwHalvorn, 1);

    timTimer = new QTimer(this);
    timTimer->setObjectName("timTimer");
    timTimer->setInterval(kBusyPollMs);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
    // The view's signals by name: its class lives in the engine's module.
    connect(brwHalvorn, SIGNAL(loadStarted()), this, SLOT(brwHalvorn_DownloadBegin()));
    connect(brwHalvorn, SIGNAL(loadFinished(bool)), this, SLOT(brwHalvorn_DownloadComplete()));

    // The two lookups fail separately: if the first throws, nothing is loaded and Search is
    // disabled; if only the second throws, the address is already set and the page still loads.
    std::optional<std::string> address;
    try {
        address = BrowserPageAddress(m_state, m_state.mainWindow.BrowserPage);
        m_searchPage = BrowserSearchAddress(m_state);
    } catch (const DbError& e) {
        m_dialogs.systemMessage(this, "Error", QString::fromStdString(e.what()));
    }
    // Search goes to the carrier's search page; without one it has nowhere
    // to go.
    button("Search")->setEnabled(m_searchPage.has_value());
    if (address) load(*address);
}

void frmBrowser::load(const std::string& address) {
    brwHalvorn->setProperty("url", QUrl(QString::fromStdString(address)));
}

QString frmBrowser::pageTitle() const {
    return brwHalvorn->property("title").toString();
}

// Returns null for a key that no button has.
QAction* frmBrowser::button(const QString& key) const {
    return tbToolBar->findChild<QAction*>(key);
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
    // Started before the key is looked at, so that the caption follows a load the command sets
    // off; Stop, Home and Exit stop it again.
    timTimer->start();
    if (key == "Back") {
        QMetaObject::invokeMethod(brwHalvorn, "back");
    } else if (key == "Forward") {
        QMetaObject::invokeMethod(brwHalvorn, "forward");
    } else if (key == "Refresh") {
        QMetaObject::invokeMethod(brwHalvorn, "reload");
    } else if (key == "Search") {
        if (m_searchPage) load(*m_searchPage);
    } else if (key == "Stop") {
        timTimer->stop();
        QMetaObject::invokeMethod(brwHalvorn, "stop");
        // Cleared here at once, without waiting for the view to report the end of the load.
        m_busy = false;
        setWindowTitle(pageTitle());
    } else if (key == "Print") {
        printWindowImage();
    } else if (key == "Home" || key == "Exit") {
        // Home closes the window exactly as Exit does, and Esc arrives here through Exit's
        // shortcut.
        timTimer->stop();
        accept();
    }
}

void frmBrowser::timTimer_Timer() {
    // While a load runs the timer keeps ticking and the busy caption stays. The first tick that
    // finds none running puts the page's title back and ends the polling.
    if (m_busy) {
        setWindowTitle(kBusyCaption);
        return;
    }
    timTimer->stop();
    setWindowTitle(pageTitle());
}

void frmBrowser::brwHalvorn_DownloadBegin() {
    m_busy = true;
}

void frmBrowser::brwHalvorn_DownloadComplete() {
    m_busy = false;
    setWindowTitle(pageTitle());
}

void frmBrowser::printWindowImage() {
    const QPixmap image = grab();
    std::unique_ptr<QPrinter> printer = m_dialogs.defaultPrinter();
    // Without a printer, or with one that cannot be painted on, nothing is printed and no message
    // appears.
    if (!printer) return;
    QPainter painter;
    if (!painter.begin(printer.get())) return;
    // The window's picture as large as the page allows, its shape kept.
    const QRect page = painter.viewport();
    QSize size = image.size();
    // A 900 by 650 image on a 4800 by 6400 page becomes 4800 by 3466: the width is the tighter
    // limit, and the rest of the page below stays empty.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    painter.end();
}

}  // namespace tw
