#pragma once

#include <QDialog>

namespace Ui {
class QuestionDialog;
}

// Frameless yes/no box: an icon beside the question, "No" and "Yes".
// Return presses "Yes", Escape answers no.
class QuestionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QuestionDialog(QWidget *parent = nullptr);
    ~QuestionDialog() override;

    void setText(const QString &text);
    // Shows the tick instead of the question mark.
    void setOkIcon();

    // Runs a box with the text; true only for "Yes".
    static bool ask(const QString &text, QWidget *parent = nullptr);

private:
    Ui::QuestionDialog *m_ui;
};
