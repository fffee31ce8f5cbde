#pragma once
// The frame the exit-port and military-base windows share: a small fixed
// window without title bar or close box, a heading in white on its dark
// band, a picture, a decorative line and a "Done" label button, which is
// the only way out.

#include <QDialog>

#include <string>

class QVBoxLayout;

namespace tw {

class ClickableLabel;

class OffshoreQuestionWindow : public QDialog {
    Q_OBJECT
public:
    OffshoreQuestionWindow(const std::string& appDir, const QString& headingName,
                           const QString& heading, QWidget* parent);

    // Esc and the frame's close do not end the question.
    void reject() override {}

protected:
    // The area under the heading where the window puts its own controls.
    QVBoxLayout* body() const { return m_body; }
    // Adds the "Done" label button under the controls.
    ClickableLabel* addDoneLabel(const QString& name);

    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_body = nullptr;
};

}  // namespace tw
