#pragma once

#include <QDialog>

namespace Ui {
class repair_dialogClass;
}

// Card telling the user that a download service is disrupted and, once a
// repair is over, that it works again, with a link for contacting support.
// The texts come per language from the remote URL configuration; the
// "youtubeupdate" setting makes the completion notice load once after an
// in-progress notice. Remote texts are shown as text, never as markup.
class repair_dialog : public QDialog
{
    Q_OBJECT
public:
    explicit repair_dialog(QWidget *parent = nullptr);
    ~repair_dialog() override;

    // Fills the card from the notice that is due and records it; false (and
    // nothing changed) when none is due, in which case it is not shown.
    bool loadNotice();

    // The text between the first pair of braces on one line; empty when none.
    static QString braceText(const QString &text);
    // Every braced part replaced by `replacement`, taken literally.
    static QString replaceBraces(const QString &text, const QString &replacement);
    // The support mail composed for a contact address.
    static QUrl supportMail(const QString &address);

public slots:
    // A link of the content was clicked: a web link opens in the browser,
    // anything else is taken as a mail address and gets a support mail.
    void contectLink(QString link);

private:
    void initStyle();
    // Grows the card to its wrapped texts and the dialog around it.
    void fitToText();

    Ui::repair_dialogClass *m_ui;
    QSize m_around;
};
