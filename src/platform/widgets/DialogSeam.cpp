#include "platform/widgets/DialogSeam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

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

std::unique_ptr<QPrinter> DialogSeam::choosePrinter(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (exec(dialog) != QDialog::Accepted) return nullptr;
    return printer;
}

std::unique_ptr<QPrinter> DialogSeam::defaultPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool DialogSeam::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tw
