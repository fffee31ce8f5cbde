// The embedded web engine, loaded only when the first web page opens: the
// program does not link it, so starting the program does not load the
// engine's libraries. The engine starts itself when this module is loaded;
// the shared GL contexts it renders with were asked for before the
// application object was made (PrepareWebEngine).

#include <QWebEngineView>
#include <QWidget>

extern "C" Q_DECL_EXPORT QWidget* twMakeWebView(QWidget* parent) {
    return new QWebEngineView(parent);
}
