#include "platform/widgets/DialogSeam.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace tw {

int DialogSeam::exec(QDialog& dialog) {
    return dialog.exec();
}

void DialogSeam::systemMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    exec(box);
}

void DialogSeam::beep() {
    QApplication::beep();
}

}  // namespace tw
