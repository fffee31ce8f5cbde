// The embedded web engine, loaded only when the first web page opens: the
// program does not link it, so starting the program neither loads the
// engine's libraries nor makes the shared GL context the engine renders
// with. The engine is started here before its first view instead.

#include <QWebEngineView>
#include <QWidget>

namespace QtWebEngineCore {
// The engine's own start, made public by its library for programs that load
// it after the application object exists.
Q_DECL_IMPORT void initialize();
}  // namespace QtWebEngineCore

extern "C" Q_DECL_EXPORT QWidget* twMakeWebView(QWidget* parent) {
    QtWebEngineCore::initialize();  // does nothing after its first call
    return new QWebEngineView(parent);
}
