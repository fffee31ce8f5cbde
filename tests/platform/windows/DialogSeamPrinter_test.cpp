// The printer dialog on a computer with no printer: it proposes a PDF file in
// the output folder the program set, not in the home folder.

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

#include "platform/widgets/DialogSeam.h"
#include "support/TempDir.h"

namespace {

// Shows nothing: keeps the file the dialog would propose and cancels it.
class ProposalSeam : public tw::DialogSeam {
public:
    int exec(QDialog& dialog) override {
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
            proposed = print->printer()->outputFileName();
        return QDialog::Rejected;
    }
    QString proposed;
};

}  // namespace

class DialogSeamPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAPrinterTheFileGoesToTheOutputFolder() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
        tw::test::TempDir dir;
        const QString folder = QString::fromStdString((dir.path() / "Tollwise").string());
        ProposalSeam seam;
        seam.setPrintFileFolder(folder);
        QVERIFY(seam.choosePrinter(nullptr) == nullptr);  // cancelled
        QCOMPARE(seam.proposed, folder + "/print.pdf");
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_MAIN(DialogSeamPrinterTest)
#include "DialogSeamPrinter_test.moc"
