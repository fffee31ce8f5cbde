// The program starts in its main window and ends when that window closes.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/SubsystemWindowTable.h"
#include "engine/AppState.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/WebEngineSetup.h"
#include "quotes/windows/Form3.h"

namespace {

// An environment setting, or the fallback when it is unset or empty.
QString setting(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QString defaultAppDir() {
#ifdef TW_APP_DIR
    if (QDir(TW_APP_DIR).exists()) return TW_APP_DIR;
#endif
    return QCoreApplication::applicationDirPath();
}

}  // namespace

int main(int argc, char* argv[]) {
    tw::PrepareWebEngine();
    QApplication app(argc, argv);
    app.setApplicationName("Tollwise");
    QString appDir = setting("TOLLWISE_APP_DIR", defaultAppDir());
    if (!appDir.endsWith('/')) appDir += '/';
    const QString dataDir = setting(
        "TOLLWISE_DATA_DIR", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(dataDir);

    // Printed and exported files go where the user keeps documents.
    const QString outputDir =
        setting("TOLLWISE_OUTPUT_DIR",
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Tollwise");

    tw::AppState state(
        tw::AppPaths{appDir.toStdString(), dataDir.toStdString(), outputDir.toStdString()});
    tw::DialogSeam dialogs;
    dialogs.setPrintFileFolder(outputDir);
    tw::Form3 mainWindow(state, dialogs, tw::SubsystemWindowTable());
    mainWindow.show();
    return app.exec();
}
