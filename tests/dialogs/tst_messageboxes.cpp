/*
 * Runs the program's message, question and delete boxes the way the program does and answers each
 * one from inside its modal run. whenModal hands a test the open box, and the local helpers press
 * a named button or send Escape or Return to the focused widget. A plain window, set up once and
 * made the program's main-window pointer, gives the boxes a parent to centre on or cover, so
 * placement can be checked. Each test then checks the result, the texts, the modality and
 * placement, and that the box is deleted afterwards.
 */
#include "app/brandconfig.h"
#include "dialogs/deletemessagebox.h"
#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "support/modalanswer.h"
#include "support/testmain.h"
#include "widgets/kitsupport.h"
#include "widgets/stdlabel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
// Finds a button by object name among all the dialog's children; the tests rely on these names,
// such as tryBtn or deleteMsgBox_deleteBtn.
QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

void pressKey(QWidget *dialog, Qt::Key key)
{
    // The key goes to the focused child when there is one, because that is where a dialog's
    // default button or Escape handling receives it.
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

// How a test ends a box: a named button, or a key.
void answer(QWidget *dialog, const QString &how)
{
    // "Escape" and "Return" are keys; any other text is taken as a button's object name.
    if (how == "Escape")
        pressKey(dialog, Qt::Key_Escape);
    else if (how == "Return")
        pressKey(dialog, Qt::Key_Return);
    else
        button(dialog, how.toLatin1().constData())->click();
}
} // namespace

// The message, question and delete boxes, answered from inside their modal runs.
class MessageBoxesTest : public QObject
{
    Q_OBJECT
private:
    // Created in initTestCase and deleted in cleanupTestCase; it stands in for the main window
    // throughout the run.
    QWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        m_window = new QWidget;
        // A fixed geometry gives known numbers for the centring check and the delete layer's
        // rectangle.
        m_window->setGeometry(120, 80, 900, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        mainWindowPointer = m_window;
    }
    void cleanupTestCase()
    {
        // Cleared before the window is deleted, so the global pointer never outlives it.
        mainWindowPointer = nullptr;
        delete m_window;
    }

    void questionAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("accept button") << "tryBtn" << true;
        QTest::newRow("cancel button") << "cancelBtn" << false;
        QTest::newRow("close button") << "closeBtn" << false;
    }
    void questionAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        QString acceptText, cancelText, name;
        bool modal = false;
        bool centred = false;
        // A QPointer becomes null once the box deletes itself, which the end of the test waits
        // for.
        QPointer<MessageDialog> seen;
        whenModal<MessageDialog>(this, [&](MessageDialog *dialog) {
            seen = dialog;
            acceptText = button(dialog, "tryBtn")->text();
            cancelText = button(dialog, "cancelBtn")->text();
            name = dialog->objectName();
            modal = dialog->windowModality() == Qt::ApplicationModal;
            const QPoint middle = m_window->mapToGlobal(m_window->rect().center());
            // Centred means the box's centre is within two pixels of the window's centre, measured
            // as a Manhattan length; an offset of (1, 1) counts as 2 and passes.
            centred = (dialog->geometry().center() - middle).manhattanLength() <= 2;
            // Escape and Return do not end this box; only its buttons do.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Return);
            // Guarded so a box already closed by a key is not clicked again. If a key had ended
            // it, the result check would fail instead.
            if (dialog->isVisible())
                answer(dialog, how);
        });
        // The arguments are the text, the accept label, the parent, 0, the box's object name and
        // the cancel label.
        const bool result = MessageDialog::question("Change the download folder?", "Change", m_window, 0,
                                                    "firstChangePathDlg", "Not now");
        QCOMPARE(result, expected);
        QCOMPARE(acceptText, QString("Change"));
        QCOMPARE(cancelText, QString("Not now"));
        QCOMPARE(name, QString("firstChangePathDlg"));
        QVERIFY(modal);
        QVERIFY(centred);
        // The question deletes its own box.
        QTRY_VERIFY(seen.isNull());
    }

    void questionKeepsCancelByDefault()
    {
        QString cancelText;
        whenModal<MessageDialog>(this, [&](MessageDialog *dialog) {
            cancelText = button(dialog, "cancelBtn")->text();
            button(dialog, "cancelBtn")->click();
        });
        // With no cancel label given, the cancel button reads "Cancel".
        QVERIFY(!MessageDialog::question("Retry the download?", "Retry"));
        QCOMPARE(cancelText, QString("Cancel"));
    }

    void confirmAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("OK") << "okBtn" << true;
        QTest::newRow("close button") << "closeBtn" << false;
    }
    void confirmAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        QString okText;
        bool noticePage = false;
        whenModal<MessageDialog>(this, [&](MessageDialog *dialog) {
            okText = button(dialog, "okBtn")->text();
            // A confirm box shows the notice page: okBtn is visible and the question's tryBtn is
            // hidden.
            noticePage = dialog->findChild<QStackedWidget *>()->currentIndex() == MessageDialog::NoticePage
                         && button(dialog, "okBtn")->isVisible() && !button(dialog, "tryBtn")->isVisible();
            answer(dialog, how);
        });
        // Only OK confirms; the close button gives false.
        QCOMPARE(MessageDialog::confirm("The file was moved.", "Open folder", m_window), expected);
        QCOMPARE(okText, QString("Open folder"));
        QVERIFY(noticePage);
    }

    void informationWaitsForOk()
    {
        bool answered = false;
        // information only returns after okBtn is clicked, so `answered` is already set when it
        // does.
        whenModal<MessageDialog>(this, [&](MessageDialog *dialog) {
            QCOMPARE(button(dialog, "okBtn")->text(), QString("OK"));
            answered = true;
            button(dialog, "okBtn")->click();
        });
        MessageDialog::information("Saved.", m_window);
        QVERIFY(answered);
    }

    // A click on the message opens its link, through the same scheme check
    // as every link the program opens; a link that does not open (here:
    // refused by that check) opens the blank page instead, never the link.
    // Without a link nothing happens.
    void linkedNoticeOpensItsLinkElseABlankPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://help.zintra.example/path?a=1" << "https://help.zintra.example/path?a=1";
        QTest::newRow("mailto") << "mailto:support@zintra.example" << "mailto:support@zintra.example";
        QTest::newRow("local file") << "file:///etc/passwd" << "about:blank";
        QTest::newRow("script") << "javascript:alert(1)" << "about:blank";
        QTest::newRow("no link") << "" << "";
    }
    void linkedNoticeOpensItsLinkElseABlankPage()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        // Records the links the program tries to open for these schemes instead of opening them,
        // so both allowed and refused links can be seen.
        UrlCatcher catcher({"https", "mailto", "file", "javascript", "about"});
        QPointer<MessageDialog> dialog = MessageDialog::showWithLink("Read the <a href=\"https://a.example\">guide</a>",
                                                                     QUrl(link), m_window);
        QVERIFY(dialog->isVisible());
        // A linked notice is shown without waiting and is not modal by default, unlike the
        // question page opened below.
        QVERIFY(!dialog->isModal());
        auto *label = dialog->findChild<StdLabel *>("msgLabel");
        // The click lands near the label's top-left corner; the whole message opens the link, not
        // only the anchor in its text.
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(catcher.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        // The notice stays open after a failed link.
        QVERIFY(dialog->isVisible());
        // A page-0 linked notice blocks the other windows while shown.
        dialog->close();
        // Closing deletes the box, which is why the pointer turns null and a new box is made
        // below.
        QTRY_VERIFY(dialog.isNull());
        dialog = MessageDialog::showWithLink("Blocking", QUrl(link), m_window, MessageDialog::QuestionPage);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void longMessageGrowsDownOnly()
    {
        MessageDialog shortOne("One line.", m_window, MessageDialog::NoticePage);
        MessageDialog longOne(QString("A rather long message that wraps. ").repeated(8), m_window,
                              MessageDialog::NoticePage);
        shortOne.show();
        longOne.show();
        // Eight repeats wrap to several lines. The long box must end up more than 40 pixels taller
        // but exactly as wide, and QTRY waits for the layout to settle.
        QTRY_VERIFY(longOne.height() > shortOne.height() + 40);
        QCOMPARE(longOne.width(), shortOne.width());
    }

    void questionDialogAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Yes") << "yesBtn" << true;
        QTest::newRow("No") << "noBtn" << false;
        QTest::newRow("Escape") << "Escape" << false;
        // Return presses Yes here, while Escape answers No.
        QTest::newRow("Return presses Yes") << "Return" << true;
    }
    void questionDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        QString shown;
        whenModal<QuestionDialog>(this, [&](QuestionDialog *dialog) {
            shown = dialog->findChild<QLabel *>("label")->text();
            answer(dialog, how);
        });
        QCOMPARE(QuestionDialog::ask("Remove the playlist?", m_window), expected);
        QCOMPARE(shown, QString("Remove the playlist?"));
        // No QuestionDialog stays as a child of the window after ask returns.
        QTRY_VERIFY(m_window->findChildren<QuestionDialog *>().isEmpty());
    }

    void deleteAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Delete") << "deleteMsgBox_deleteBtn" << true;
        QTest::newRow("Cancel") << "cancelBtn" << false;
        QTest::newRow("Escape") << "Escape" << false;
        // In the delete box, Return presses Cancel, so neither key can delete by accident.
        QTest::newRow("Return presses Cancel") << "Return" << false;
    }
    void deleteAsks()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        // A page inside the main window asks; the layer covers the window.
        QWidget page(m_window);
        // The page covers only part of the window, but the layer must match the whole window's
        // geometry, not the page.
        page.setGeometry(200, 100, 300, 200);
        page.show();
        QRect layer;
        QString text;
        whenModal<DeleteMessageBox>(this, [&](DeleteMessageBox *box) {
            layer = box->geometry();
            text = box->findChild<QLabel *>("title")->text();
            answer(box, how);
        });
        QCOMPARE(DeleteMessageBox::ask("Do you really want to delete the list?", &page), expected);
        QCOMPARE(text, QString("Do you really want to delete the list?"));
        QCOMPARE(layer, m_window->geometry());
        // The box does not outlive the question.
        QTRY_VERIFY(page.findChildren<DeleteMessageBox *>().isEmpty());
    }

    void deleteReportsThroughItsSignal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<bool>>("emitted");
        QTest::newRow("Delete") << "deleteMsgBox_deleteBtn" << QList<bool>{true};
        QTest::newRow("Cancel") << "cancelBtn" << QList<bool>{false};
        // Escape closes the box, and finished fires once, but sClicked is never emitted; only the
        // two buttons report through the signal.
        QTest::newRow("Escape emits nothing") << "Escape" << QList<bool>{};
    }
    void deleteReportsThroughItsSignal()
    {
        QFETCH(QString, how);
        QFETCH(QList<bool>, emitted);
        // The download queue's road: shown without waiting, answered by signal.
        DeleteMessageBox box("Do you really want to delete the list?", m_window);
        QSignalSpy spy(&box, &DeleteMessageBox::sClicked);
        QSignalSpy finished(&box, &QDialog::finished);
        box.show();
        // show() alone gives a modal box here, without a blocking run.
        QVERIFY(box.isModal());
        answer(&box, how);
        QCOMPARE(finished.size(), 1);
        QList<bool> seen;
        for (const auto &args : spy)
            seen << args.first().toBool();
        QCOMPARE(seen, emitted);
    }
};

ZINTRA_TEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
