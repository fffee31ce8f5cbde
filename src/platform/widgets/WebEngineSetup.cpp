#include "platform/widgets/WebEngineSetup.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>
#include <QtGlobal>

namespace tw {

namespace {

// Beside the program first, then where the build made it.
QString webViewModule() {
    const QString beside = QCoreApplication::applicationDirPath() + "/libtw_webview.so";
    if (QFileInfo::exists(beside)) return beside;
#ifdef TW_WEBVIEW_MODULE
    return TW_WEBVIEW_MODULE;
#else
    return beside;
#endif
}

}  // namespace

void PrepareWebEngine() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine renders through contexts shared with the application's
    // own, and that sharing can only be asked for before the application
    // object exists; loaded later without it, the engine may draw its pages
    // unaccelerated or not at all.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QWidget* MakeWebView(QWidget* parent, QString& error) {
    using Make = QWidget* (*)(QWidget*);
    // A library once loaded stays loaded; loading it again only finds it.
    QLibrary module(webViewModule());
    const auto make = reinterpret_cast<Make>(module.resolve("twMakeWebView"));
    if (!make) {
        error = module.errorString();
        return nullptr;
    }
    return make(parent);
}

}  // namespace tw
