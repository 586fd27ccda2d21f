#pragma once

#include "widgets/basedialog.h"

#include <QUrl>

namespace Ui {
class TranslateHelpDialog;
}

// Invites users to translate the product: explains the two steps, names the
// reward and offers a prepared mail to the support address. Texts are set
// once, in the language of the moment it is built.
class TranslateHelpDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit TranslateHelpDialog(QWidget *parent = nullptr);
    ~TranslateHelpDialog() override;

    // The prepared mail to the brand's support address.
    static QUrl translationMail();

public slots:
    void onCloseClicked();
    // Opens a new prepared mail each time; the dialog stays open.
    void onSendEmailClicked();

private:
    Ui::TranslateHelpDialog *m_ui;
};
