#pragma once
// The pointing-finger pointer shown over label buttons, read from
// graphics/finger.cur of the application folder, or the platform's pointing
// hand when the file is missing or unreadable.

#include <QCursor>
#include <QString>

namespace tw {

QCursor LoadFingerCursor(const QString& appDir);

}  // namespace tw
