// The common dialogs in their main states.
#include "shots.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/diskfulldialog.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/downloadwarningwd.h"
#include "dialogs/messagedialog.h"
#include "dialogs/novalidurldetected.h"
#include "dialogs/pastetips.h"
#include "dialogs/questiondialog.h"
#include "dialogs/repair_dialog.h"
#include "dialogs/translatehelpdialog.h"
#include "dialogs/vimeopwddialog.h"
#include "widgets/kitsupport.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Each dialog lives in its own block and is destroyed at its end; the link dialog is the
// exception, made by showWithLink and closed by hand.
void messageDialogs()
{
    {
        MessageDialog dialog("Changing the download folder moves nothing that is already downloaded. Go on?",
                             nullptr, MessageDialog::QuestionPage);
        dialog.tryButton()->setText("Change");
        dialog.show();
        shoot(&dialog, "messagedialog_question");
    }
    {
        MessageDialog dialog("The file was saved.", nullptr, MessageDialog::NoticePage);
        dialog.show();
        shoot(&dialog, "messagedialog_notice");
    }
    {
        // repeated(3) joins the sentence three times, giving a long text for the wrapping picture.
        MessageDialog dialog(QString("This site asks you to sign in before its videos can be downloaded. ").repeated(3),
                             nullptr, MessageDialog::NoticePage);
        dialog.show();
        shoot(&dialog, "messagedialog_long");
    }
    {
        // showWithLink returns the dialog, which is pictured without a show() call here and closed
        // right after.
        MessageDialog *dialog = MessageDialog::showWithLink(
            "Read the <a href=\"https://zintra.example/help\">download guide</a> to learn more.",
            QUrl("https://zintra.example/help"), nullptr, MessageDialog::NoticePage);
        shoot(dialog, "messagedialog_link");
        dialog->close();
    }
    {
        QuestionDialog dialog;
        dialog.setText("Do you want to remove the selected items from the playlist?");
        dialog.show();
        shoot(&dialog, "questiondialog");
        // The same dialog is pictured a second time after its icon and text change.
        dialog.setOkIcon();
        dialog.setText("All downloads are finished. Open the folder?");
        shoot(&dialog, "questiondialog_ok");
    }
    {
        QWidget window;
        window.setGeometry(100, 100, 800, 500);
        // mainWindowPointer is set to an 800×500 window at (100, 100) for the box's lifetime and
        // cleared before that window goes out of scope.
        mainWindowPointer = &window;
        DeleteMessageBox box("Do you really want to delete the list?", &window);
        box.show();
        shoot(&box, "deletemessagebox");
        mainWindowPointer = nullptr;
    }
}

void downloadNotices()
{
    {
        DownloadCompleteTips toast;
        toast.show();
        shoot(&toast, "downloadcompletetips");
    }
    {
        DiskFullDialog dialog;
        dialog.show();
        shoot(&dialog, "diskfulldialog");
        // The box is found by object name and checked for the second picture.
        dialog.findChild<QCheckBox *>("neverShowThisBtn")->setChecked(true);
        shoot(&dialog, "diskfulldialog_checked");
        // The disk-full never-show setting is set back to false once the checked picture is taken.
        Config::instance()->setDiskFullNeverShow(false);
    }
    {
        QWidget window;
        window.setObjectName("window");
        window.setStyleSheet("QWidget#window { background: #F4F7FB; }");
        window.resize(1000, 400);
        auto *banner = new DownloadWarningWd(&window);
        window.show();
        // placement() derives the banner rectangle from the window size and the banner's height;
        // it is called again after the language changes, because the height can change with the
        // text.
        banner->setGeometry(DownloadWarningWd::placement(window.size(), false, 0, banner->height()));
        banner->show();
        shoot(&window, "downloadwarningwd");
        // The longer German text shows the taller banner; the language in use comes back after.
        const QString language = DovelTranslatorManage::instance()->language();
        // The current language is saved first and loaded again after the tall picture, so the sets
        // that follow keep the language chosen at start-up.
        DovelTranslatorManage::instance()->load("de");
        banner->setGeometry(DownloadWarningWd::placement(window.size(), false, 0, banner->height()));
        shoot(&window, "downloadwarningwd_tall");
        DovelTranslatorManage::instance()->load(language);
    }
}

void promptsAndHints()
{
    {
        VimeoPwdDialog dialog;
        dialog.show();
        shoot(&dialog, "vimeopwddialog");
        // OK is clicked with the field empty, then again with a password, then rejectPassword() is
        // called, giving the empty, busy and refused pictures in that order.
        dialog.findChild<QPushButton *>("okBtn")->click();
        shoot(&dialog, "vimeopwddialog_empty");
        dialog.findChild<QLineEdit *>("lineEdit")->setText("secret");
        dialog.findChild<QPushButton *>("okBtn")->click();
        shoot(&dialog, "vimeopwddialog_busy");
        dialog.rejectPassword();
        shoot(&dialog, "vimeopwddialog_refused");
    }
    {
        NoValidUrlDetected hint;
        hint.show();
        shoot(&hint, "novalidurldetected");
    }
    {
        PasteTips tips;
        tips.show();
        shoot(&tips, "pastetips");
    }
    {
        TranslateHelpDialog dialog;
        dialog.show();
        shoot(&dialog, "translatehelpdialog");
    }
}

// Builds {"open": open, "en": {"title", "content", "button": "Got It"}}, the object stored under
// the fix_dialog keys below.
QJsonObject notice(bool open, const QString &title, const QString &content)
{
    return {{"open", open}, {"en", QJsonObject{{"title", title}, {"content", content}, {"button", "Got It"}}}};
}

void serviceNotices()
{
    // Keeps the brand URL object unchanged so it can be written back at the end of this function.
    const QJsonObject brand = appUrlJson();
    {
        repair_dialog dialog;
        dialog.show();
        shoot(&dialog, "repair_dialog_form");
    }
    // The form picture above is taken before either notice key is set; each later dialog is built
    // after its key is written and reads it through loadNotice().
    QJsonObject urls = brand;
    urls["fix_dialog_progress"] =
        notice(true, "Fixing YouTube downloads",
               "YouTube downloads are temporarily unavailable. We are updating our system to restore them as soon as "
               "possible.");
    setAppUrlJson(urls);
    {
        repair_dialog dialog;
        dialog.loadNotice();
        dialog.show();
        shoot(&dialog, "repair_dialog_progress");
    }
    // The progress key is removed so only the completed notice is in the object for the last
    // picture.
    urls.remove("fix_dialog_progress");
    urls["fix_dialog_completed"] =
        notice(false, "YouTube downloads work again",
               "Thanks for your patience. If anything still fails, please {contact us} and we will help.");
    setAppUrlJson(urls);
    {
        repair_dialog dialog;
        dialog.loadNotice();
        dialog.show();
        shoot(&dialog, "repair_dialog_completed");
    }
    setAppUrlJson(brand);
}
} // namespace

// The four groups run in this order within one set.
ZINTRA_SHOTS(dialogs)
{
    messageDialogs();
    downloadNotices();
    promptsAndHints();
    serviceNotices();
}
