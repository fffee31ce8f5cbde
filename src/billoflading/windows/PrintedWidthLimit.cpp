#include "billoflading/windows/PrintedWidthLimit.h"

#include <QLineEdit>
#include <QValidator>

#include "billoflading/FormTextLayout.h"

namespace tw {

namespace {

// The box checks only what is typed or pasted: a text set by the window is
// kept as it is, and while the box holds one too wide it takes every change
// until the text fits again.
class PrintedWidthValidator : public QValidator {
public:
    PrintedWidthValidator(QLineEdit* box, double room) : QValidator(box), m_room(room) {}

    State validate(QString& input, int&) const override {
        return HelveticaWidth(input.toStdString(), kSmallestFormText) <= m_room ? Acceptable
                                                                                : Invalid;
    }

private:
    double m_room;
};

}  // namespace

void LimitToPrintedWidth(QLineEdit* box, double room) {
    box->setValidator(new PrintedWidthValidator(box, room));
}

}  // namespace tw
