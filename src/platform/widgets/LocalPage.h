#pragma once
// Shows one of the application folder's HTML pages in a text browser. A
// page the folder lacks is a line naming the file, never a blank window.

class QString;
class QTextBrowser;

namespace tw {

// Returns whether the page was found and shown.
bool ShowLocalPage(QTextBrowser& browser, const QString& file);

// The line shown in place of a missing page.
QString MissingPageText(const QString& file);

}  // namespace tw
