// The issue report: its report text, the e-mail check, the posted form as
// the local server receives it (each field as typed, whatever it holds), the
// outcome of every kind of answer, and the start-up location lookup.
#include "classic/downloading/reportanissue.h"

#include "account/user.h"
#include "app/appinfo.h"
#include "common/systeminfo.h"

#include "support/modalanswer.h"
#include "queuetestutil.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>

using queuetest::child;

namespace {
// Splits the body at each '&' and each pair at its first '='. The value is percent-decoded, but a
// '+' is not turned into a space. A '+' in a field therefore survives only if the dialog encoded
// it as %2B.
QMap<QString, QString> formFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const int at = pair.indexOf('=');
        fields.insert(QString::fromUtf8(pair.left(at)), QUrl::fromPercentEncoding(pair.mid(at + 1)));
    }
    return fields;
}

QByteArray feedbackReply(const QString &code)
{
    // Builds {"code":{"error":code,"msg":"m"}}. The answer rows show that "00000" means success
    // and any other code means refused.
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", code}, {"msg", "m"}}}}).toJson();
}
} // namespace

class ReportAnIssueTest : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

    struct Dialog
    {
        // Declared first so the dialog exists before the members below look up its children by
        // object name.
        ReportAnIssue dialog{nullptr};
        QLineEdit *email = child<QLineEdit>(&dialog, "emailLineEdit");
        QPlainTextEdit *description = child<QPlainTextEdit>(&dialog, "questionTextEdit");
        QPushButton *submit = child<QPushButton>(&dialog, "submitBtn");
        QLabel *error = child<QLabel>(&dialog, "reportAnIssure_errorLabel");
        QLabel *report = child<QLabel>(&dialog, "label");
        QWidget *spinner = child<QWidget>(&dialog, "spinner");
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(queuetest::useServer(m_server));
    }

    void init()
    {
        m_server.clearRequests();
        m_server.clearRoutes();
        // The location and version tag are static, so each case clears them to start with a report
        // that has neither.
        ReportAnIssue::setReportLocation(QString(), QString());
        AppInfo::instance()->setVersionTag(QString());
    }

    void reportTextNamesTheFailure()
    {
        Dialog d;
        // A negative code is reported as given, for example ErrorCode: -404.
        d.dialog.setErrorInfo(-404, "https://video.example/watch?v=1");
        d.dialog.setFormat("mp4");
        d.dialog.setQuality(720);
        const QString product = "Zintra win " + AppInfo::instance()->version();
        // Without a location the report has exactly these six lines, joined by line breaks.
        QCOMPARE(d.report->text(), QStringList({"Product: " + product, "Os Version: " + windowsVersionText(),
                                                "ErrorCode: -404", "Url: https://video.example/watch?v=1",
                                                "Format: mp4", "Quality: 720"})
                                       .join('\n'));
        // Plain text keeps an address or a description that contains markup from being rendered.
        QCOMPARE(d.report->textFormat(), Qt::PlainText);

        // Only a complete location is named; a tag shows after the version.
        ReportAnIssue::setReportLocation("DE", QString());
        // setQuality is called again after each change so the report text is rebuilt with the new
        // location and tag.
        d.dialog.setQuality(720);
        QVERIFY(!d.report->text().contains("Country"));
        ReportAnIssue::setReportLocation("DE", "Berlin");
        AppInfo::instance()->setVersionTag("beta");
        d.dialog.setQuality(720);
        // A tag is joined to the version with an underscore, for example "..._beta".
        QVERIFY(d.report->text().startsWith("Product: " + product + "_beta\n"));
        QVERIFY(d.report->text().endsWith("\nCountry: DE\nCity: Berlin"));
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ann@mail.example" << true;
        QTest::newRow("dot in local part") << "ann.lee@mail.example" << true;
        QTest::newRow("underscore, hyphen, plus") << "ann_lee-x+tag@mail.example" << true;
        QTest::newRow("sub-domains") << "a@b.c.example" << true;
        QTest::newRow("hyphen in domain") << "a@my-mail.example" << true;
        QTest::newRow("CJK local part") << QString::fromUtf8("\xe5\xbc\xa0\xe4\xb8\x89@mail.example") << true;
        // The domain must contain a dot, so localhost-style addresses are refused.
        QTest::newRow("dotless domain") << "ann@localhost" << false;
        QTest::newRow("hyphenated dotless domain") << "ann@my-mail" << false;
        QTest::newRow("no at") << "ann.mail.example" << false;
        QTest::newRow("two ats") << "a@b@mail.example" << false;
        QTest::newRow("leading dot") << ".ann@mail.example" << false;
        QTest::newRow("double dot") << "ann..lee@mail.example" << false;
        QTest::newRow("blank") << "ann lee@mail.example" << false;
        QTest::newRow("empty domain label") << "ann@mail..example" << false;
        // The address is not trimmed: trailing whitespace makes it invalid.
        QTest::newRow("trailing blank") << "ann@mail.example " << false;
        QTest::newRow("trailing line break") << "ann@mail.example\n" << false;
    }

    void emailCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(ReportAnIssue::isValidEmail(email), valid);
    }

    void submitRefusesMissingOrBadAddress()
    {
        Dialog d;
        // This case assumes no signed-in address, so the field starts empty.
        QVERIFY(User::instance()->email().isEmpty());
        QVERIFY(d.email->text().isEmpty());
        QVERIFY(!d.submit->isEnabled());
        d.email->setText("x");
        // Submit is enabled by any text, even an invalid address, so the check happens when it is
        // clicked.
        QVERIFY(d.submit->isEnabled());
        d.email->clear();
        QVERIFY(!d.submit->isEnabled());

        // Calling the slot directly tests the empty-address message, since the disabled button
        // cannot be clicked.
        d.dialog.onSubmitBtnClicked();
        QCOMPARE(d.error->text(), QStringLiteral("Email can't be empty."));
        d.email->setText("ann@localhost");
        d.submit->click();
        QCOMPARE(d.error->text(), QStringLiteral("Please enter a valid email address."));
        // Gives any request the time to reach the server before it is confirmed that none was
        // sent.
        QTest::qWait(100);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void postedFormCarriesEachFieldAsTyped()
    {
        m_server.route(queuetest::kFeedbackPath, HttpResponse::json(feedbackReply("00000")));
        // The location values hold '&' and '=' so that wrong encoding would show up as split or
        // extra fields.
        ReportAnIssue::setReportLocation(QString::fromUtf8("C\xc3\xb4te d'Ivoire"), "A&B=C");
        Dialog d;
        d.dialog.setErrorInfo(404, "https://video.example/watch?v=1&list=2");
        d.dialog.setFormat("mp4");
        d.dialog.setQuality(1080);
        // The description carries text that would look like extra email and format fields, a
        // percent sign, quotes and a plus if it were not encoded.
        const QString description = "It fails &email=evil@x.example&format=exe 100% \"quoted\" + plus";
        d.description->setPlainText(description);
        d.email->setText("ann+q@mail.example");
        d.submit->click();
        // While the request is in flight, Submit is disabled and the spinner is shown.
        QVERIFY(!d.submit->isEnabled());
        QVERIFY(!d.spinner->isHidden());
        QVERIFY(m_server.waitForRequests(1, 10000, queuetest::kFeedbackPath));
        const RecordedRequest request = m_server.requests(queuetest::kFeedbackPath).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        const QMap<QString, QString> fields = formFields(request.body);
        // QMap orders keys by code point, so the capitalised City and Country come first. An extra
        // or missing field would change this list.
        QCOMPARE(fields.keys(), QStringList({"City", "Country", "description", "email", "format", "quality", "system_info"}));
        QCOMPARE(fields.value("description"), description);
        QCOMPARE(fields.value("email"), QStringLiteral("ann+q@mail.example"));
        QCOMPARE(fields.value("format"), QStringLiteral("mp4"));
        QCOMPARE(fields.value("quality"), QStringLiteral("1080"));
        QCOMPARE(fields.value("Country"), QString::fromUtf8("C\xc3\xb4te d'Ivoire"));
        QCOMPARE(fields.value("City"), QStringLiteral("A&B=C"));
        const QJsonObject system = QJsonDocument::fromJson(fields.value("system_info").toUtf8()).object();
        QCOMPARE(system.value("ErrorCode").toInt(), 404);
        QCOMPARE(system.value("Url").toString(), QStringLiteral("https://video.example/watch?v=1&list=2"));
        // Without a tag, the product still ends with the underscore.
        QCOMPARE(system.value("Product").toString(), "Zintra win " + AppInfo::instance()->version() + "_");
        // system_info is compact JSON, with no line breaks inside the form value.
        QVERIFY(!fields.value("system_info").contains('\n'));

        QTRY_VERIFY_WITH_TIMEOUT(d.submit->isEnabled(), 10000);
        QVERIFY(d.error->text().isEmpty());
        QVERIFY(d.spinner->isHidden());
    }

    void descriptionIsHeldToItsLimit()
    {
        Dialog d;
        d.description->setPlainText(QString(ReportAnIssue::kMaxDescription + 50, QLatin1Char('x')));
        // The editor itself cuts the text at the limit, so typing 50 more characters keeps exactly
        // kMaxDescription.
        QCOMPARE(d.description->toPlainText().size(), ReportAnIssue::kMaxDescription);
        // formBody applies the limit on its own as well. An empty description is still sent as an
        // empty field.
        const QMap<QString, QString> fields = formFields(d.dialog.formBody(QString(1500, 'y'), "a@b.example"));
        QCOMPARE(fields.value("description").size(), ReportAnIssue::kMaxDescription);
        QCOMPARE(formFields(d.dialog.formBody(QString(), "a@b.example")).value("description"), QString());
    }

    void everyAnswerEndsTheSending_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        const QString refused = "The report could not be sent. Please try again later.";
        const QString network = "Network error. Please try again.";
        QTest::newRow("success") << 200 << feedbackReply("00000") << QString();
        QTest::newRow("refused") << 200 << feedbackReply("10001") << refused;
        // A code object at the top level is not accepted: the success code must sit under "code"
        // as "error".
        QTest::newRow("code at the wrong level")
            << 200 << QByteArray(R"({"error":{"code":"00000"}})") << refused;
        QTest::newRow("only blanks") << 200 << QByteArray("  \n ") << refused;
        QTest::newRow("not json") << 200 << QByteArray("<html>") << refused;
        // An HTTP error status gives the network message even when the body would mean success.
        QTest::newRow("server error") << 500 << feedbackReply("00000") << network;
        QTest::newRow("not found") << 404 << QByteArray() << network;
    }

    void everyAnswerEndsTheSending()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_server.route(queuetest::kFeedbackPath, HttpResponse::json(body, status));
        Dialog d;
        d.email->setText("ann@mail.example");
        d.dialog.show();
        // The dialog's own network manager is found, so the test can watch the reply it creates.
        QNetworkAccessManager *network = d.dialog.findChild<QNetworkAccessManager *>();
        QVERIFY(network);
        QPointer<QNetworkReply> reply;
        // QPointer turns null when the reply is deleted, which the final check waits for.
        connect(network, &QNetworkAccessManager::finished, this, [&reply](QNetworkReply *r) { reply = r; });
        d.submit->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.submit->isEnabled(), 10000);
        QCOMPARE(d.error->text(), error);
        QVERIFY(d.spinner->isHidden());
        // Sending, whatever the outcome, leaves the typed address in place.
        QCOMPARE(d.email->text(), QStringLiteral("ann@mail.example"));
        // The reply is freed once handled.
        QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), 5000);
    }

    void unusableEndpointShowsAFailure()
    {
        QJsonObject urls = appUrlJson();
        const QJsonObject saved = urls;
        // An API server value that is not an address makes the send fail before any request goes
        // out.
        urls.insert(QStringLiteral("apiServer"), QStringLiteral("not an address"));
        setAppUrlJson(urls);
        Dialog d;
        d.email->setText("ann@mail.example");
        d.submit->click();
        // The old addresses are restored before the checks, so a failure cannot leak this setting
        // into other cases.
        setAppUrlJson(saved);
        // The failure is shown at once after the click, without waiting for the event loop.
        QCOMPARE(d.error->text(), QStringLiteral("The report could not be sent. Please try again later."));
        QVERIFY(d.submit->isEnabled());
        QVERIFY(d.spinner->isHidden());
    }

    void signedInAddressIsOffered()
    {
        // The dialog reads the account's address; without one Submit waits.
        Dialog d;
        QCOMPARE(d.email->text(), User::instance()->email());
    }

    void locationLookupFillsReportsAndAccount()
    {
        // Serves the lookup's answer as JSON with country and city at the top level.
        m_server.route("/json", HttpResponse::json(R"({"country":"NL","city":"Utrecht"})"));
        ReportAnIssue::startLocationLookup();
        // The lookup runs in the background, so the test waits for the account's country before
        // building a dialog that reads it.
        QTRY_COMPARE_WITH_TIMEOUT(User::instance()->country(), QStringLiteral("NL"), 10000);
        Dialog d;
        QVERIFY2(d.report->text().endsWith("\nCountry: NL\nCity: Utrecht"), qPrintable(d.report->text()));
    }
};

ZINTRA_TEST_MAIN(ReportAnIssueTest)
#include "tst_reportanissue.moc"
