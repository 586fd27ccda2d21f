/*
 * Checks the repair notice dialog against app URL JSON that each test publishes, with the stored
 * update setting deciding which notice loads. It also checks how contact links become opened URLs
 * and what the support and translation mails carry. init restores the brand's URL JSON, captured
 * once in initTestCase, along with English and an empty setting before every test, so rows do not
 * leak into each other. publish layers progress and completed notices over that baseline;
 * loadNotice then reads it and rewrites the setting. Tests read the URLs a dialog opened from
 * UrlCatcher's urls list.
 */
#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/config.h"
#include "app/configkeys.h"
#include "dialogs/repair_dialog.h"
#include "dialogs/translatehelpdialog.h"
#include "engine/storagepath.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

// Builds one notice as published: an open flag, plus title, content and button texts under a
// single language code, so a lookup in any other language finds no texts.
QJsonObject notice(bool open, const QString &language, const QString &title, const QString &content,
                   const QString &button = "Got It")
{
    QJsonObject texts{{"title", title}, {"content", content}, {"button", button}};
    return QJsonObject{{"open", open}, {language, texts}};
}

QString decoded(const QUrl &mail, const QString &field)
{
    // FullyDecoded turns %20, %0A and percent-encoded UTF-8 back into plain text, so fields
    // compare against readable strings.
    return QUrlQuery(mail).queryItemValue(field, QUrl::FullyDecoded);
}

// The href of the one anchor the content label may carry.
QString anchorTarget(const QString &html)
{
    // Only the first match is captured, and no match yields an empty string.
    return QRegularExpression("<a [^>]*href=\"([^\"]*)\"").match(html).captured(1);
}
} // namespace

// The service notice over a real settings database, its contact links and
// the support and translation mails, decoded field by field.
class ServiceNoticeTest : public QObject
{
    Q_OBJECT
private:
    // The brand's URL JSON as first loaded; it is restored before each test.
    QJsonObject m_brandUrls;

    void publish(const QJsonObject &progress, const QJsonObject &completed)
    {
        // An empty object means "not published": the key keeps its baseline value instead of being
        // set to {}.
        QJsonObject urls = m_brandUrls;
        if (!progress.isEmpty())
            urls["fix_dialog_progress"] = progress;
        if (!completed.isEmpty())
            urls["fix_dialog_completed"] = completed;
        setAppUrlJson(urls);
    }
    // The stored setting as a string; the rows use "", "0" and "1".
    QString setting() { return Config::instance()->getConfigValue(ConfigKeys::kYoutubeUpdate); }

private slots:
    void initTestCase()
    {
        QVERIFY(loadBrandConfig());
        m_brandUrls = appUrlJson();
    }
    void init()
    {
        setAppUrlJson(m_brandUrls);
        StoragePath::language("en");
        // An empty setting, as before any notice has been seen.
        Config::instance()->setConfigKeyValue(ConfigKeys::kYoutubeUpdate, QString());
    }

    // Each row: the published notices and the stored setting before one
    // load; what loads and the setting after.
    void noticeCycle_data()
    {
        const QJsonObject progress = notice(true, "en", "Fixing downloads", "We are on it {not a link}.");
        const QJsonObject completed = notice(false, "en", "Fixed", "Downloads work again. {Contact us} for help.");
        QTest::addColumn<QJsonObject>("progress");
        QTest::addColumn<QJsonObject>("completed");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("loadedTitle");
        QTest::addColumn<QString>("after");
        // An open progress notice loads whatever the prior setting was, and the setting becomes
        // "1".
        QTest::newRow("in progress") << progress << completed << "" << "Fixing downloads" << "1";
        QTest::newRow("in progress again") << progress << QJsonObject() << "0" << "Fixing downloads" << "1";
        // With no open progress and the setting at "0", the completed notice is not shown and the
        // setting stays "0".
        QTest::newRow("nothing due") << QJsonObject() << completed << "0" << "" << "0";
        QTest::newRow("due, not yet completed") << QJsonObject() << QJsonObject() << "1" << "" << "1";
        // With the setting at "1" and a closed completed notice, that notice loads and the setting
        // falls back to "0".
        QTest::newRow("completed") << QJsonObject() << completed << "1" << "Fixed" << "0";
        // A closed progress notice counts as absent, so the completed one is due.
        QTest::newRow("progress closed") << notice(false, "en", "Old", "x") << completed << "1" << "Fixed" << "0";
        // A completed notice still marked open is not shown, and the setting stays "1".
        QTest::newRow("completed still open") << QJsonObject() << notice(true, "en", "Fixed", "x") << "1" << ""
                                              << "1";
        // A progress notice without English texts counts as absent for an English user.
        QTest::newRow("progress not in this language")
            << notice(true, "de", "Reparatur", "x") << completed << "1" << "Fixed" << "0";
    }
    void noticeCycle()
    {
        QFETCH(QJsonObject, progress);
        QFETCH(QJsonObject, completed);
        QFETCH(QString, before);
        QFETCH(QString, loadedTitle);
        QFETCH(QString, after);
        publish(progress, completed);
        Config::instance()->setConfigKeyValue(ConfigKeys::kYoutubeUpdate, before);
        repair_dialog dialog;
        // Read before loading, to show the form title stays untouched when no notice loads.
        const QString formTitle = dialog.findChild<QLabel *>("title_lab")->text();
        // loadNotice reports whether any notice was applied.
        QCOMPARE(dialog.loadNotice(), !loadedTitle.isEmpty());
        QCOMPARE(setting(), after);
        const QString title = dialog.findChild<QLabel *>("title_lab")->text();
        if (loadedTitle.isEmpty())
            QCOMPARE(title, formTitle);
        else
            QVERIFY2(title.contains(loadedTitle), qPrintable(title));
    }

    void completedNoticeLoadsOnce()
    {
        publish(notice(true, "en", "Fixing", "Wait."), notice(false, "en", "Fixed", "{Write to us} any time."));
        repair_dialog first;
        // The first load shows progress and leaves the setting at "1".
        QVERIFY(first.loadNotice());
        QCOMPARE(setting(), QString("1"));
        // The repair is over: the service stops publishing its progress.
        publish(QJsonObject(), notice(false, "en", "Fixed", "{Write to us} any time."));
        repair_dialog second;
        QVERIFY(second.loadNotice());
        // The second load shows the completed notice and resets the setting to "0", so the third
        // finds nothing due.
        QCOMPARE(setting(), QString("0"));
        repair_dialog third;
        QVERIFY(!third.loadNotice());
    }

    void braces()
    {
        // Only the first brace pair is taken, and a pair must sit on one line.
        QCOMPARE(repair_dialog::braceText("please {contact us} or {mail}"), QString("contact us"));
        QCOMPARE(repair_dialog::braceText("no braces"), QString());
        QCOMPARE(repair_dialog::braceText("{across\nlines}"), QString());
        QCOMPARE(repair_dialog::replaceBraces("a {b} c {d}", "X"), QString("a X c X"));
        // The replacement is taken literally, backslashes and dollars too.
        QCOMPARE(repair_dialog::replaceBraces("{x}", "\\1 $1 %1"), QString("\\1 $1 %1"));
    }

    void completedContentLinksEveryBraceToTheContact_data()
    {
        QTest::addColumn<QString>("contactUs");
        QTest::addColumn<QString>("expectedTarget");
        QTest::newRow("contact page") << "https://zintra.example/contact" << "https://zintra.example/contact";
        // An empty contactUs makes the links target the support address.
        QTest::newRow("support address") << "" << "support@zintra.example";
    }
    void completedContentLinksEveryBraceToTheContact()
    {
        QFETCH(QString, contactUs);
        QFETCH(QString, expectedTarget);
        QJsonObject urls = m_brandUrls;
        urls["contactUs"] = contactUs;
        urls["fix_dialog_completed"] = notice(false, "en", "Fixed", "Please {contact us} or {write}.");
        setAppUrlJson(urls);
        // Marks a repair as due, so the closed completed notice loads.
        Config::instance()->setYoutubeUpdate(true);
        repair_dialog dialog;
        QVERIFY(dialog.loadNotice());
        const QString html = dialog.findChild<QLabel *>("content_lab")->text();
        // Every brace pair becomes an anchor, and each carries the first pair's text padded with
        // spaces, so "{write}" also reads " contact us ".
        QCOMPARE(html.count("<a "), 2);
        QCOMPARE(html.count(" contact us </a>"), 2);
        QVERIFY(!html.contains("{"));
        QCOMPARE(anchorTarget(html), expectedTarget);
    }

    // Notice texts come from a remote configuration: they are shown as
    // text, and no link but the configured contact can be made from them.
    void remoteTextsStayText()
    {
        // Mixes an anchor, an image tag, an ampersand and quotes to check that each is escaped in
        // title and content.
        const QString hostile = "<a href=\"file:///etc/passwd\">open</a> <img src=x> & \"q\"";
        QJsonObject urls = m_brandUrls;
        urls["fix_dialog_progress"] = notice(true, "en", hostile, hostile + " {a}", "Save & go");
        setAppUrlJson(urls);
        repair_dialog dialog;
        QVERIFY(dialog.loadNotice());
        const QString title = dialog.findChild<QLabel *>("title_lab")->text();
        const QString content = dialog.findChild<QLabel *>("content_lab")->text();
        for (const QString &html : {title, content}) {
            QVERIFY2(!html.contains("<a "), qPrintable(html));
            QVERIFY2(!html.contains("<img"), qPrintable(html));
            QVERIFY(html.contains("&lt;a href=&quot;file:///etc/passwd&quot;&gt;open&lt;/a&gt;"));
        }
        // In-progress braces are shown as they are.
        QVERIFY(content.contains("{a}"));
        // QPushButton reads a single & as a mnemonic marker, so the text is doubled to show it
        // literally.
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton")->text(), QString("Save && go"));

        urls.remove("fix_dialog_progress");
        // The quote inside the contact target would end the href attribute; the anchor shows it
        // escaped as &quot;.
        urls["contactUs"] = "javascript:alert(1)\" onclick=\"x";
        urls["fix_dialog_completed"] = notice(false, "en", "t", "{<b>bold</b>}");
        setAppUrlJson(urls);
        repair_dialog completed;
        QVERIFY(completed.loadNotice());
        const QString html = completed.findChild<QLabel *>("content_lab")->text();
        QCOMPARE(html.count("<a "), 1);
        QVERIFY(!html.contains("<b>"));
        QCOMPARE(anchorTarget(html), QString("javascript:alert(1)&quot; onclick=&quot;x"));
        // And the odd target cannot open anything but a mail.
        UrlCatcher catcher({"javascript", "mailto", "https", "http"});
        // Given the same odd string, contectLink opens one URL, and it is a mailto.
        completed.contectLink("javascript:alert(1)\" onclick=\"x");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().scheme(), QString("mailto"));
    }

    void contactLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("web page") << "https://zintra.example/contact?a=1" << "https://zintra.example/contact?a=1";
        QTest::newRow("www page") << "www.zintra.example/contact" << "http://www.zintra.example/contact";
        // The catcher accepts ftp, so an empty list shows the dialog itself declined to open it.
        QTest::newRow("ftp is refused") << "ftp://zintra.example/x" << "";
    }
    void contactLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        UrlCatcher catcher({"https", "http", "ftp", "mailto"});
        repair_dialog dialog;
        dialog.contectLink(link);
        if (opened.isEmpty()) {
            QVERIFY(catcher.urls.isEmpty());
        } else {
            QCOMPARE(catcher.urls.size(), 1);
            QCOMPARE(catcher.urls.first(), QUrl(opened));
        }
    }

    void supportMailFields_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("product");
        // The product line joins the name, platform and version, with _tag appended only when a
        // tag is set.
        QTest::newRow("no tag") << "" << "Zintra win 3.1.0";
        QTest::newRow("tag") << "t" << "Zintra win 3.1.0_t";
    }
    void supportMailFields()
    {
        QFETCH(QString, tag);
        QFETCH(QString, product);
        AppInfo::instance()->setVersionTag(tag);
        // Non-ASCII text and an ampersand exercise the percent-encoding of the body.
        Config::instance()->setCountry(QString::fromUtf8("Côte d'Ivoire & Co"));
        UrlCatcher catcher({"mailto"});
        repair_dialog dialog;
        dialog.contectLink("help+notice@zintra.example");
        // Reset right after the call, so a failed check below cannot leave the tag set for later
        // tests.
        AppInfo::instance()->setVersionTag(QString());
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl mail = catcher.urls.first();
        QCOMPARE(mail.scheme(), QString("mailto"));
        QCOMPARE(mail.path(QUrl::FullyDecoded), QString("help+notice@zintra.example"));
        // Exactly subject and body; an unencoded & in the country would have split off a third
        // item.
        QCOMPARE(QUrlQuery(mail).queryItems().size(), 2);
        QCOMPARE(decoded(mail, "subject"), QString("Zintra Update Complete"));
        const QStringList body = decoded(mail, "body").split('\n');
        QCOMPARE(body,
                 QStringList({"Please describe your problem and attach the screenshot, so we can help you solve the "
                              "problem.",
                              "Product: " + product, "Os Version: " + QSysInfo::prettyProductName(),
                              QString::fromUtf8("Country: Côte d'Ivoire & Co")}));
        // Line feeds, blanks and non-ASCII text travel percent-encoded.
        const QString raw = mail.toString(QUrl::FullyEncoded);
        QVERIFY2(raw.contains("%0AProduct%3A%20Zintra%20win"), qPrintable(raw));
        QVERIFY(raw.contains("C%C3%B4te%20d%27Ivoire%20%26%20Co"));
    }

    void mailtoPrefixIsNotDoubled()
    {
        // supportMail keeps an existing mailto: prefix from being added twice.
        const QUrl mail = repair_dialog::supportMail("mailto:support@zintra.example");
        QCOMPARE(mail.path(QUrl::FullyDecoded), QString("support@zintra.example"));
    }

    void translationMailFields()
    {
        const QUrl mail = TranslateHelpDialog::translationMail();
        QCOMPARE(mail.scheme(), QString("mailto"));
        QCOMPARE(mail.path(QUrl::FullyDecoded), QString("support@zintra.example"));
        QCOMPARE(decoded(mail, "subject"), QString("Help to translate Zintra"));
        QCOMPARE(decoded(mail, "body"),
                 QString("I would like to translate Zintra in { REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }"));
    }

    void translationDialogSendsAndStaysOpen()
    {
        UrlCatcher catcher({"mailto"});
        TranslateHelpDialog dialog;
        dialog.show();
        auto *send = dialog.findChild<QPushButton *>("sendEmailBtn");
        send->click();
        // Each click sends the mail again, and the dialog stays open.
        send->click();
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.first(), TranslateHelpDialog::translationMail());
        QVERIFY(dialog.isVisible());
        // The product name fills the four texts that carry it, and only those.
        for (const char *name : {"label_2", "clickHereLabel_3", "clickHereLabel", "clickHereLabel_6"})
            QVERIFY2(dialog.findChild<QLabel *>(name)->text().contains("Zintra"), name);
        for (const char *name : {"clickHereLabel_4", "clickHereLabel_5"})
            QVERIFY2(!dialog.findChild<QLabel *>(name)->text().contains("Zintra"), name);
        dialog.findChild<QPushButton *>("closeBtn")->click();
        QVERIFY(!dialog.isVisible());
        // The close button rejects the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

ZINTRA_TEST_MAIN(ServiceNoticeTest)
#include "tst_servicenotice.moc"
