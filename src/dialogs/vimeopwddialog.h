#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class VimeoPwdDialog;
}

// Asks for the password of a private Vimeo video. OK with a password moves
// the dialog to its busy state (spinner, field and OK disabled) and hands
// the password on through sPasswordEntered; whoever checks it ends the busy
// state with acceptPassword or rejectPassword.
class VimeoPwdDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit VimeoPwdDialog(QWidget *parent = nullptr);
    ~VimeoPwdDialog() override;

    // The field's text without surrounding white space, kept by OK.
    QString password() const { return m_password; }
    bool isBusy() const;
    // The password was good: leaves the busy state and accepts the dialog.
    void acceptPassword();
    // The site refused it: back to editing, with the refusal shown.
    void rejectPassword();

    // Runs the dialog without a check of its own; the entered password, or
    // empty text when the dialog was closed.
    static QString ask(QWidget *parent = nullptr);

signals:
    void sPasswordEntered(const QString &password);

public slots:
    void onCloseClicked();
    void onOkClicked();
    void onLineEditChanged(const QString &);

private:
    void setBusy(bool busy);

    QString m_password;
    QString m_refusalText;
    Ui::VimeoPwdDialog *m_ui;
};
