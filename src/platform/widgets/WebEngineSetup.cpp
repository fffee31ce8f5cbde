#include "platform/widgets/WebEngineSetup.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QtGlobal>

namespace tw {

void PrepareWebEngine() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace tw
