#include "support/windows/CodAmountAnswers.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "platform/widgets/NumericMaskEdit.h"
#include "quotes/windows/frmQPO.h"
#include "support/windows/FindControl.h"
#include "support/windows/ScriptedDialogs.h"

namespace tw::test {

namespace {

// The charge of the quote window's C.O.D. line; empty when it has none.
QString codCharge(const frmQPO& quote) {
    for (int r = 0; quote.cellLabel(r, QuoteColumn::Class); ++r) {
        if (quote.cellLabel(r, QuoteColumn::Rate)->text().trimmed() == "C.O.D. charge")
            return quote.cellLabel(r, QuoteColumn::Charge)->text().trimmed();
    }
    return {};
}

}  // namespace

CodRating RateAnsweringCod(ScriptedDialogs& dialogs, const std::function<void()>& command,
                           const QString& typed, const std::function<void(frmQPO&)>& inQuote) {
    // The answers live with this call: one the command left unused answers
    // a later window only by closing it as unexpected.
    struct Script {
        CodRating rating;
        std::function<void(QDialog&)> answer;
        bool quoteAwaited = false;  // the answer for a quote window is waiting
    };
    auto script = std::make_shared<Script>();
    script->answer = [&dialogs, typed, inQuote, weak = std::weak_ptr<Script>(script)](QDialog& d) {
        const auto s = weak.lock();
        if (!s) {
            ++dialogs.unexpected;
            d.done(-1);
            return;
        }
        s->quoteAwaited = false;
        if (d.objectName() == "frmCOD") {
            auto* box = Find<NumericMaskEdit>(d, "mskCOD");
            s->rating.offered = box->text();
            s->rating.selected = box->selectedText();
            dialogs.expect(s->answer);  // a quote window may come next
            s->quoteAwaited = true;
            if (!typed.isEmpty()) QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        if (auto* quote = qobject_cast<frmQPO*>(&d)) {
            if (inQuote) inQuote(*quote);
            s->rating.charge = codCharge(*quote);
        }
        QTest::mouseClick(Find<QLabel>(d, "mlblDone"), Qt::LeftButton);
    };
    dialogs.expect(script->answer);
    const std::size_t before = dialogs.shown.size();
    command();
    // Printing with rates opens no quote window after the amount.
    if (script->quoteAwaited) dialogs.takeBackLast();
    for (std::size_t i = before; i < dialogs.shown.size(); ++i)
        script->rating.windows << dialogs.shown[i].name;
    return script->rating;
}

void TickCod(QWidget& window) {
    auto* list = Find<QListWidget>(window, "lstAccessorials");
    if (!QTest::qWaitFor([list] { return list->count() > 0; })) qWarning("no services listed");
    list->findItems("C.O.D.", Qt::MatchExactly).at(0)->setCheckState(Qt::Checked);
}

}  // namespace tw::test
