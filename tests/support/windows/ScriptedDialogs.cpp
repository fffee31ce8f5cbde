/*
 * Shows each dialog with a real modal exec() while a timer set beforehand runs the next scripted
 * action inside the dialog's event loop. Actions are taken first in, first out, one per window.
 * System messages, questions and file choices open nothing: they are recorded and answered from
 * queues of their own.
 */
#include "support/windows/ScriptedDialogs.h"

#include <QDebug>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace tw::test {

namespace {

QString labelText(const QDialog& dialog, const char* name) {
    const QLabel* label = dialog.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
}

constexpr int kGiveUpMs = 5000;

}  // namespace

void TypeKey(QDialog& dialog, char key) {
    if (key == '\r') {
        QTest::keyClick(&dialog, Qt::Key_Return);
    } else if (key == 27) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QTest::keyClick(&dialog, key);
    }
}

void ScriptedDialogs::expectKey(char key) {
    expect([key](QDialog& dialog) { TypeKey(dialog, key); });
}

int ScriptedDialogs::exec(QDialog& dialog) {
    shown.push_back(
        {dialog.objectName(), labelText(dialog, "xlblTitle"), labelText(dialog, "lblMssg1")});
    if (qEnvironmentVariableIsSet("TW_TRACE_DIALOGS"))
        fprintf(stderr, "dialog: %s\n", qPrintable(shown.back().text));
    QPointer<QDialog> guard(&dialog);
    Action action;
    // The action leaves the queue before the dialog runs, so a window opened from inside that
    // action takes the one after it.
    if (!m_actions.empty()) {
        action = std::move(m_actions.front());
        m_actions.pop_front();
    }
    // exec() blocks until the dialog closes, so the answer has to be scheduled first; a zero delay
    // fires as soon as the event loop runs.
    QTimer::singleShot(0, &dialog, [this, guard, action] {
        if (!guard) return;
        if (!action) {
            ++unexpected;
            guard->done(-1);
            return;
        }
        action(*guard);
    });
    // The time runs from the opening, so time spent in windows nested inside the action counts
    // towards this window's limit too.
    QTimer::singleShot(kGiveUpMs, &dialog, [this, guard] {
        if (guard && guard->isVisible()) {
            ++unexpected;
            guard->done(-1);
        }
    });
    return dialog.exec();
}

void ScriptedDialogs::systemMessage(QWidget*, const QString& title, const QString& text) {
    systemMessages.push_back({"system", title, text});
}

std::unique_ptr<QPrinter> ScriptedDialogs::choosePrinter(QWidget*) {
    // Counted before the answer is known, so a cancelled printer dialog counts as well.
    ++printerDialogs;
    return defaultPrinter();
}

std::unique_ptr<QPrinter> ScriptedDialogs::defaultPrinter() {
    if (printPdfPath.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printPdfPath);
    if (printPageSize) printer->setPageSize(QPageSize(*printPageSize));
    return printer;
}

void ScriptedDialogs::systemInformation(QWidget*, const QString& title, const QString& text) {
    systemMessages.push_back({"information", title, text});
}

bool ScriptedDialogs::systemQuestion(QWidget*, const QString& title, const QString& text) {
    systemMessages.push_back({"question", title, text});
    if (questionAnswers.empty()) {
        ++unexpected;
        return false;
    }
    const bool yes = questionAnswers.front();
    questionAnswers.pop_front();
    return yes;
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& title, const QString& startPath,
                                      const QString&) {
    // Recorded before the answer is looked up, so a file dialog without an answer still appears in
    // systemMessages.
    systemMessages.push_back({"file", title, startPath});
    if (fileAnswers.empty()) {
        ++unexpected;
        return {};
    }
    const QString path = fileAnswers.front();
    fileAnswers.pop_front();
    return path;
}

}  // namespace tw::test
