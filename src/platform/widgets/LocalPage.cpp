/*
 * Checks that the file exists before loading it, and otherwise puts a plain line naming it in the
 * browser; a folder of that name counts as missing.
 */
#include "platform/widgets/LocalPage.h"

#include <QFileInfo>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace tw {

QString MissingPageText(const QString& file) {
    return "This page is missing: " + file;
}

bool ShowLocalPage(QTextBrowser& browser, const QString& file) {
    if (!QFileInfo(file).isFile()) {
        // Drops the former page's address, so the browser does not still name a page it no longer
        // shows.
        browser.setSource(QUrl());
        browser.setPlainText(MissingPageText(file));
        return false;
    }
    browser.setSource(QUrl::fromLocalFile(file));
    return true;
}

}  // namespace tw
