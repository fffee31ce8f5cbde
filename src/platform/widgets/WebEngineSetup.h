#pragma once
// What the embedded web engine needs before the application object exists.

namespace tw {

// Call before QApplication is made. The engine's process sandbox refuses to
// start under the root account (as build machines run), so it is switched
// off there only; every other user keeps it.
void PrepareWebEngine();

}  // namespace tw
