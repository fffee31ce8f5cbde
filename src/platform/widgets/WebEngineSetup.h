#pragma once
// The embedded web engine, which only the web page window uses. It is a
// module of its own, loaded when the first web page opens, so that starting
// the program does not pay for its libraries.

#include <QString>

class QWidget;

namespace tw {

// Call before QApplication is made: asks for the shared GL contexts the
// engine renders with. The engine's process sandbox refuses to start under
// the root account (as build machines run), so it is switched off there
// only; every other user keeps it.
void PrepareWebEngine();

// A new web view (a QWebEngineView) under the parent, the engine's module
// loaded at the first call; nothing when it cannot be loaded, with the
// reason in error.
QWidget* MakeWebView(QWidget* parent, QString& error);

}  // namespace tw
