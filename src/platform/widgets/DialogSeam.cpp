/*
 * Builds the standard dialogs and shows them through the virtual exec, so overriding exec alone
 * also catches the message boxes, the printer dialog and the file dialog. The beep, the default
 * printer and the opening of a document do not pass through it and need overrides of their own.
 * The only state is the print file folder, which must be set before choosePrinter is called to
 * have an effect.
 */
#include "platform/widgets/DialogSeam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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
    if (!m_printFileFolder.isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        // The folder is made first so that the proposed file can be written there; the .pdf ending
        // makes QPrinter produce a PDF.
        QDir().mkpath(m_printFileFolder);
        printer->setOutputFileName(QDir(m_printFileFolder).filePath("print.pdf"));
    }
    // The dialog writes the user's choices into this printer, which therefore has to exist first
    // and outlive it.
    QPrintDialog dialog(printer.get(), parent);
    if (exec(dialog) != QDialog::Accepted) return nullptr;
    return printer;
}

std::unique_ptr<QPrinter> DialogSeam::defaultPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void DialogSeam::systemInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    exec(box);
}

bool DialogSeam::systemQuestion(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    exec(box);
    // The answer is the button clicked, not exec's result code: an override of exec must click Yes
    // on the box to get true, and a box closed with no click reads as No.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString DialogSeam::openFileName(QWidget* parent, const QString& title, const QString& startPath,
                                 const QString& filter) {
    QFileDialog dialog(parent, title, startPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(startPath);
    // Accepting with nothing selected gives the same empty text as cancelling.
    if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

bool DialogSeam::openDocument(const QString& path) {
    // fromLocalFile keeps characters such as "#" as part of the file name instead of reading them
    // as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tw
