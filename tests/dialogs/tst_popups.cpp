/*
 * Drives the app's popups through their widgets as a user would: the download-complete toast, the
 * download warning banner, the paste and no-valid-URL hints, and the password dialog. initTestCase
 * installs a plain 900×600 widget as the global main window pointer, so the toast's check button
 * has a window to restore. cleanupTestCase clears that pointer before deleting the window. Widgets
 * are found by object name, so renaming one in a form makes the lookup return null. Config and
 * Pages are shared singletons, so a test that switches a setting off turns it back on.
 */
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/doveltranslatormanage.h"
#include "dialogs/downloadcompletetips.h"
#include "dialogs/downloadwarningwd.h"
#include "dialogs/novalidurldetected.h"
#include "dialogs/pastetips.h"
#include "dialogs/vimeopwddialog.h"
#include "engine/pages.h"
#include "support/modalanswer.h"
#include "support/testmain.h"
#include "widgets/kitsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

// The download-complete toast, the download warning banner, the paste
// hints and the private-video password dialog.
class PopupsTest : public QObject
{
    Q_OBJECT
private:
    // Created once and kept for every test; it is the window the toast's check button brings back
    // and the parent passed to VimeoPwdDialog::ask.
    QWidget *m_window = nullptr;

    // findChild searches all descendants by object name and returns null when nothing matches;
    // callers dereference the result directly.
    static QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        // Shrinks kit's timed feedback a hundredfold, so the toast's 5000 ms lifetime becomes
        // about 50 ms and the QTRY waits below finish quickly.
        kit::setFeedbackDelayScale(0.01);
        m_window = new QWidget;
        m_window->setGeometry(100, 100, 900, 600);
        mainWindowPointer = m_window;
    }
    void cleanupTestCase()
    {
        // Cleared before the delete so nothing reads the pointer once the window is gone.
        mainWindowPointer = nullptr;
        delete m_window;
    }

    void toastSitsInTheScreenCorner()
    {
        DownloadCompleteTips toast;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The toast sits 338 px in from the right edge and 94 px up from the bottom of the
        // available area. For example, 1920×1040 available at the origin gives right() 1919 and
        // bottom() 1039, so the toast lands at (1581, 945).
        QCOMPARE(toast.pos(), QPoint(available.right() - 338, available.bottom() - 94));
        const Qt::WindowFlags flags = toast.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // Masking with WindowType_Mask isolates the window type, so the check requires exactly
        // Tool, not just a matching bit.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        // The logo comes from the brand's own folder.
        const QPixmap logo = toast.findChild<QLabel *>("icon")->pixmap(Qt::ReturnByValue);
        QVERIFY(!logo.isNull());
        // Compared as QImage because QPixmap has no equality; kBrandKey selects the brand's
        // subfolder in the resource path.
        QCOMPARE(logo.toImage(), QPixmap(QString(":/image/logo/%1/logo_2x.png").arg(kBrandKey)).toImage());
    }

    void toastClosesItself()
    {
        // Set explicitly because Config is shared and another test may have switched it off.
        Config::instance()->setShowNotificationWhenDownloaded(true);
        QPointer<DownloadCompleteTips> toast = DownloadCompleteTips::announce();
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        // 5000 ms scaled down a hundred times.
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 5000);
    }

    void noToastWhenSwitchedOff()
    {
        Config::instance()->setShowNotificationWhenDownloaded(false);
        QVERIFY(!DownloadCompleteTips::announce());
        // Restored so later tests that call announce() still get a toast.
        Config::instance()->setShowNotificationWhenDownloaded(true);
    }

    void checkBringsBackTheMainWindow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("in the tray") << "hidden";
    }
    void checkBringsBackTheMainWindow()
    {
        QFETCH(QString, state);
        // Shown first so every row starts from a visible window before it is minimised or hidden,
        // whatever the previous row left.
        m_window->show();
        if (state == "minimised")
            m_window->showMinimized();
        else
            m_window->hide();
        // Two spies tell the recorded page switch apart from the unrecorded goto signal; only the
        // first may fire.
        QSignalSpy pageRequests(Pages::instance(), &Pages::sSwitchToPage);
        QSignalSpy unrecorded(Pages::instance(), &Pages::sGotoDownloaded);
        QPointer<DownloadCompleteTips> toast = DownloadCompleteTips::announce();
        button(toast, "downloadcompletetips_checkBtn")->click();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
        // The finished-downloads page, recorded in the visit list.
        QCOMPARE(pageRequests.size(), 1);
        // Each spy entry is the signal's argument list: the page id and a true flag.
        QCOMPARE(pageRequests.first(), (QVariantList{0x1000, true}));
        QCOMPARE(unrecorded.size(), 0);
        // The toast destroys itself after the click; the QPointer turns null at that moment, and
        // QTRY_VERIFY polls for it.
        QTRY_VERIFY(toast.isNull());
    }

    void closeLeavesTheMainWindowAlone()
    {
        m_window->hide();
        QSignalSpy pageRequests(Pages::instance(), &Pages::sSwitchToPage);
        QPointer<DownloadCompleteTips> toast = DownloadCompleteTips::announce();
        button(toast, "closeBtn")->click();
        QTRY_VERIFY(toast.isNull());
        // Closing must not restore the hidden window or request any page.
        QVERIFY(!m_window->isVisible());
        QCOMPARE(pageRequests.size(), 0);
    }

    void bannerPlacement_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("playerBar");
        QTest::addColumn<QRect>("expected");
        // Normal rows keep 20 px margins on the left, right and bottom. With no player bar that
        // gives x=20, width 1200-40=1160 and y=1000-20-52=928; an 80 px player bar lifts the
        // banner to y=848. Maximised rows drop the margins: full width, with y=948 or 868.
        QTest::newRow("normal") << false << 0 << QRect(20, 1000 - 20 - 52, 1200 - 40, 52);
        QTest::newRow("normal, player bar") << false << 80 << QRect(20, 1000 - 20 - 52 - 80, 1200 - 40, 52);
        QTest::newRow("maximised") << true << 0 << QRect(0, 1000 - 52, 1200, 52);
        QTest::newRow("maximised, player bar") << true << 80 << QRect(0, 1000 - 52 - 80, 1200, 52);
    }
    void bannerPlacement()
    {
        QFETCH(bool, maximized);
        QFETCH(int, playerBar);
        QFETCH(QRect, expected);
        // placement is static, so it is checked without a widget; 52 is the banner height passed
        // in.
        QCOMPARE(DownloadWarningWd::placement(QSize(1200, 1000), maximized, playerBar, 52), expected);
    }

    void bannerFollowsTheLanguage()
    {
        QWidget owner;
        owner.resize(1000, 700);
        // Parented to owner, which deletes it when the test returns.
        auto *banner = new DownloadWarningWd(&owner);
        owner.show();
        // English text fits the default 52 px strip.
        QCOMPARE(banner->height(), 52);
        auto *label = banner->findChild<QLabel *>("label");
        QVERIFY(label->text().startsWith("For YouTube download:"));
        // Three-line languages get a taller strip at once.
        DovelTranslatorManage::instance()->load("fr");
        QCOMPARE(DovelTranslatorManage::instance()->language(), QString("fr"));
        QTRY_COMPARE(banner->height(), 68);
        QVERIFY(!label->text().isEmpty());
        // Back in English it keeps the height it has.
        DovelTranslatorManage::instance()->load("en");
        // Gives any queued resize time to land before checking that the height did not shrink back
        // to 52.
        QTest::qWait(20);
        QCOMPARE(banner->height(), 68);
        // The close button only hides it.
        button(banner, "closeBtn")->click();
        QVERIFY(!banner->isVisible());
        // Showing it again proves the close button only hid the banner and did not delete it.
        banner->show();
        QVERIFY(banner->isVisible());
    }

    void pasteTipsClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Got it") << "gotit";
        QTest::newRow("another window takes the focus") << "focus";
    }
    void pasteTipsClose()
    {
        QFETCH(QString, how);
        QWidget other;
        // Placed away from the hint so activating it in the "focus" row takes focus from the hint.
        other.setGeometry(700, 500, 200, 100);
        other.show();
        PasteTips tips;
        tips.show();
        tips.activateWindow();
        // Focus and key events need an active window, and activation can arrive asynchronously.
        QVERIFY(QTest::qWaitForWindowActive(&tips));
        QTRY_VERIFY(tips.hasFocus());
        // The base swallows the keys.
        QTest::keyClick(&tips, Qt::Key_Escape);
        QTest::keyClick(&tips, Qt::Key_Return);
        // Still visible after both keys, so neither Escape nor Return closes the hint.
        QVERIFY(tips.isVisible());
        if (how == "gotit") {
            button(&tips, "pastetips_gotitBtn")->click();
        } else {
            other.activateWindow();
        }
        QTRY_VERIFY(!tips.isVisible());
    }

    void pasteTipsFollowsTheLanguage()
    {
        PasteTips tips;
        auto *label = tips.findChild<QLabel *>("label");
        // The trailing space is part of the expected translated text.
        QCOMPARE(label->text(), QString("No valid URL detected. "));
        QCOMPARE(tips.windowTitle(), QString("Paste Tips"));
        label->setText("stale");
        // sendEvent delivers the event synchronously; setting "stale" first proves the
        // retranslation rewrote the label.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&tips, &change);
        QCOMPARE(label->text(), QString("No valid URL detected. "));
        // "Got it" lies inside the card.
        const QRect card = tips.findChild<QFrame *>("baseMainFrame")->rect();
        QVERIFY(card.contains(button(&tips, "pastetips_gotitBtn")->geometry()));
    }

    void noValidUrlClosesOnFocusLoss()
    {
        QWidget other;
        other.setGeometry(700, 500, 200, 100);
        other.show();
        NoValidUrlDetected hint;
        // The hint has a fixed 361×158 size.
        QCOMPARE(hint.size(), QSize(361, 158));
        QVERIFY(!QPixmap(":/image/no_valid_url_detected.png").isNull());
        hint.show();
        hint.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hint));
        // Focus must be on the hint itself; losing it when the other window activates is what
        // closes the hint.
        hint.setFocus();
        QTRY_VERIFY(hint.hasFocus());
        other.activateWindow();
        QTRY_VERIFY(!hint.isVisible());
    }

    void passwordIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "s3cret" << "s3cret";
        QTest::newRow("spaces around") << "  s3 cret \t" << "  s3 cret \t";
        // Whitespace-only input counts as empty, while a non-blank password keeps its surrounding
        // spaces and tabs untouched.
        QTest::newRow("spaces only") << "   " << "";
        QTest::newRow("empty") << "" << "";
    }
    void passwordIsKeptAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, password);
        VimeoPwdDialog dialog;
        QSignalSpy entered(&dialog, &VimeoPwdDialog::sPasswordEntered);
        auto *field = dialog.findChild<QLineEdit *>("lineEdit");
        auto *message = dialog.findChild<QLabel *>("msgLabel");
        QVERIFY(message->text().isEmpty());
        field->setText(typed);
        button(&dialog, "okBtn")->click();
        // password() holds the text as typed when it is non-blank and is empty otherwise.
        QCOMPARE(dialog.password(), password);
        if (password.isEmpty()) {
            // An empty submission emits nothing, shows the prompt and leaves the field and OK
            // usable, with the typed blanks kept.
            QCOMPARE(entered.size(), 0);
            QCOMPARE(message->text(), QString("Please enter a password."));
            QVERIFY(!dialog.isBusy());
            QVERIFY(field->isEnabled() && button(&dialog, "okBtn")->isEnabled());
            QCOMPARE(field->text(), typed);
        } else {
            QCOMPARE(entered.size(), 1);
            QCOMPARE(entered.first().first().toString(), password);
            // While busy, the field and OK are disabled, so a second submission cannot be sent
            // before the answer arrives.
            QVERIFY(dialog.isBusy());
            QVERIFY(!field->isEnabled() && !button(&dialog, "okBtn")->isEnabled());
        }
    }

    void busyStateEnds()
    {
        VimeoPwdDialog dialog;
        dialog.show();
        auto *field = dialog.findChild<QLineEdit *>("lineEdit");
        field->setText("wrong");
        button(&dialog, "okBtn")->click();
        QVERIFY(dialog.isBusy());
        // Rejection ends the busy state, re-enables input and shows the error, keeping the dialog
        // open for another try.
        dialog.rejectPassword();
        QVERIFY(!dialog.isBusy());
        QVERIFY(field->isEnabled() && button(&dialog, "okBtn")->isEnabled());
        QCOMPARE(dialog.findChild<QLabel *>("msgLabel")->text(),
                 QString("The password you entered is incorrect. Please try again."));
        QVERIFY(dialog.isVisible());
        field->setText("right");
        button(&dialog, "okBtn")->click();
        // A new submission clears the previous error message.
        QVERIFY(dialog.findChild<QLabel *>("msgLabel")->text().isEmpty());
        // Acceptance closes the dialog with Accepted and keeps the last password.
        dialog.acceptPassword();
        QVERIFY(!dialog.isBusy());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.password(), QString("right"));
    }

    void askAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("expected");
        QTest::newRow("OK") << " pass word " << false << " pass word ";
        QTest::newRow("closed") << "pass word" << true << "";
    }
    void askAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, close);
        QFETCH(QString, expected);
        // whenModal registers the callback before ask() runs; it acts once the modal dialog
        // appears inside ask's event loop.
        whenModal<VimeoPwdDialog>(this, [&](VimeoPwdDialog *dialog) {
            auto *field = dialog->findChild<QLineEdit *>("lineEdit");
            field->setText(typed);
            // Return in the field and Escape do not end the dialog.
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            button(dialog, close ? "closeBtn" : "okBtn")->click();
        });
        // ask returns the password untrimmed after OK and an empty string when the dialog is
        // closed.
        QCOMPARE(VimeoPwdDialog::ask(m_window), expected);
    }

    void passwordFieldColour()
    {
        VimeoPwdDialog dialog;
        auto *field = dialog.findChild<QLineEdit *>("lineEdit");
        // Grey while the field is empty, black once it holds text, and grey again after the last
        // character is erased.
        QVERIFY(field->styleSheet().contains("color: #8B8B8B"));
        QTest::keyClicks(field, "a");
        QVERIFY(field->styleSheet().contains("color: #000000"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(field->styleSheet().contains("color: #8B8B8B"));
    }
};

ZINTRA_TEST_MAIN(PopupsTest)
#include "tst_popups.moc"
