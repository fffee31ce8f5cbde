#include "platform/widgets/FingerCursor.h"

#include <QFile>
#include <QPixmap>

namespace tw {

namespace {

// A cursor file's hot spot sits in its first directory entry (bytes 10-13
// of the file: x and y, little-endian), which the image reader drops.
QPoint hotSpot(const QByteArray& bytes) {
    if (bytes.size() < 14) return {0, 0};
    auto word = [&](int at) {
        return static_cast<unsigned char>(bytes[at]) |
               (static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    return {word(10), word(12)};
}

}  // namespace

QCursor LoadFingerCursor(const QString& appDir) {
    QString path = appDir;
    if (!path.endsWith('/')) path += '/';
    path += "graphics/finger.cur";
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        QPixmap picture;
        if (picture.loadFromData(bytes, "CUR") || picture.loadFromData(bytes, "ICO")) {
            const QPoint spot = hotSpot(bytes);
            return QCursor(picture, spot.x(), spot.y());
        }
    }
    return QCursor(Qt::PointingHandCursor);
}

}  // namespace tw
