#pragma once

#include "widgets/basedialog.h"

#include <QUrl>

class QPushButton;

namespace Ui {
class MessageDialog;
}

// Rounded message box: one message above either a Cancel / "Try again" row
// (page 0) or a single OK button (page 1).
class MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Page { QuestionPage = 0, NoticePage = 1 };

    explicit MessageDialog(const QString &message, QWidget *parent = nullptr, int pageIndex = QuestionPage,
                           bool stayOnTop = false);
    ~MessageDialog() override;

    // Modal notice with OK.
    static void information(const QString &message, QWidget *parent = nullptr);
    // Modal notice whose OK button reads okText; false when closed instead.
    static bool confirm(const QString &message, const QString &okText, QWidget *parent = nullptr);
    // Modeless notice that opens link when the message is clicked; deletes
    // itself when closed. Page 0 blocks the other windows while it is shown.
    static MessageDialog *showWithLink(const QString &message, const QUrl &link, QWidget *parent = nullptr,
                                       int pageIndex = NoticePage);
    // Two-button question; true for the accept button. An empty cancelText
    // keeps "Cancel".
    static bool question(const QString &message, const QString &acceptText, QWidget *parent = nullptr,
                         int pageIndex = QuestionPage, const QString &objectName = QString(),
                         const QString &cancelText = QString(), bool stayOnTop = false);

    void setPage(int pageIndex, const QString &message);
    void setLink(const QUrl &link);
    QUrl link() const { return m_link; }
    void setCancelText(const QString &text);
    QPushButton *tryButton() const;

private:
    void applyStyles();
    void openLink();

    QUrl m_link;
    Ui::MessageDialog *m_ui;
};
