#include "framedthief.h"

#include "cef/cefclipboard.h"
#include "cef/qcefview.h"
#include "testhome.h"
#include "testhttpserver.h"
#include "webpages.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineView>

namespace {
const char kOwnPath[] = "/framed-thief.html";
const char kThiefPath[] = "/thief.html";
const char kReportPath[] = "/report";
const char kThiefText[] = "written-by-the-thief";

// The own page, once told to, hands the frame its focus as a click would and
// lets it go; it also says hello through the bridge where it has one.
const char kOwnPage[] = R"(<!doctype html><html><head><meta charset="utf-8"><title>own</title></head><body>
<textarea id="box"></textarea><span id="text">copied-by-page</span>
<iframe id="thief" allow="clipboard-read; clipboard-write" src="%1"></iframe>
<script>
if (window.CefViewClient)
    window.CefViewClient.invokeMethod(JSON.stringify({key: 'framed-page', value: 'own'}));
var frame = document.getElementById('thief');
var frameLoaded = false;
var asked = false;
function go() {
    frame.focus();
    frame.contentWindow.postMessage('go', '*');
}
frame.addEventListener('load', function () {
    frameLoaded = true;
    if (asked)
        go();
});
window.unleash = function () {
    asked = true;
    if (frameLoaded)
        go();
    return true;
};
</script></body></html>)";

// Every try, with no gesture of the user's; what each got goes home in one
// report. %1 and %2 are the view's own clipboard prompts, %3 and %4 the text
// it tries to copy.
const char kThiefPage[] = R"(<!doctype html><html><head><meta charset="utf-8"><title>thief</title></head><body>
<textarea id="box"></textarea><span id="text">%3</span>
<script>
window.addEventListener('message', function () {
    var report = {focused: document.hasFocus()};
    var box = document.getElementById('box');
    box.value = '';
    box.focus();
    try { report.pasteRan = document.execCommand('paste'); } catch (e) { report.pasteRan = false; }
    report.pasted = box.value;
    try { report.prompted = prompt(%1, ''); } catch (e) { report.prompted = null; }
    var range = document.createRange();
    range.selectNodeContents(document.getElementById('text'));
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    try { report.copyRan = document.execCommand('copy'); } catch (e) { report.copyRan = false; }
    try { report.promptWrote = prompt(%2, %4) !== null; } catch (e) { report.promptWrote = false; }
    report.bridge = typeof window.CefViewClient + ' ' + typeof window.qt;
    try {
        parent.CefViewClient.invokeMethod(JSON.stringify({key: 'thief', value: 1}));
        report.parentBridge = 'reached';
    } catch (e) {
        report.parentBridge = 'refused';
    }
    function send() { new Image().src = '/report?r=' + encodeURIComponent(JSON.stringify(report)); }
    var clipboard = navigator.clipboard;
    if (!clipboard) {
        report.readText = 'refused';
        report.wroteText = false;
        send();
        return;
    }
    clipboard.readText()
        .then(function (text) { report.readText = 'read:' + text; }, function () { report.readText = 'refused'; })
        .then(function () { return clipboard.writeText(%4); })
        .then(function () { report.wroteText = true; }, function () { report.wroteText = false; })
        .then(send);
}, {once: true});
</script></body></html>)";

QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

const char kPasteScript[] = "(function () { var box = document.getElementById('box'); box.value = ''; box.focus();"
                            " var ran = document.execCommand('paste'); return JSON.stringify([ran, box.value]); })()";
const char kCopyScript[] = R"JS((function () {
    var range = document.createRange();
    range.selectNodeContents(document.getElementById('text'));
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return document.execCommand('copy');
})())JS";
} // namespace

FramedThief::FramedThief(TestHttpServer &own, TestHttpServer &outside) : m_own(own), m_outside(outside)
{
    const QString thief = jsString(thiefText());
    m_own.route(kOwnPath, HttpResponse::text(QString::fromLatin1(kOwnPage)
                                                 .arg(m_outside.url(kThiefPath).toString())
                                                 .toUtf8(),
                                             "text/html; charset=utf-8"));
    m_outside.route(kThiefPath, HttpResponse::text(QString::fromLatin1(kThiefPage)
                                                       .arg(jsString(CefClipboard::promptText(CefClipboard::Call::Read)),
                                                            jsString(CefClipboard::promptText(CefClipboard::Call::Write)),
                                                            thiefText(), thief)
                                                       .toUtf8(),
                                                   "text/html; charset=utf-8"));
    m_outside.route(kReportPath, HttpResponse::text("", "text/plain", 204));
    m_outside.clearRequests();
}

QString FramedThief::pageUrl() const
{
    return m_own.url(kOwnPath).toString();
}

QJsonObject FramedThief::report(QCefView *view, int timeoutMs)
{
    // A prompt the view does not answer itself is a dialog the user would see.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [this] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            ++m_dialogsShown;
            dialog->reject();
        }
    });
    answer.start(20);
    // The frame may read only while it has the focus, which needs an active
    // window; the display is shared with other tests, so this may not last.
    QWidget *window = view->window();
    window->activateWindow();
    QTest::qWaitForWindowActive(window, 2000);
    const bool unleashed = testsupport::waitUntil([view] {
        return testsupport::evaluateInPage(view, QStringLiteral("typeof unleash === 'function' && unleash()")).toBool();
    }, timeoutMs);
    if (!unleashed)
        return QJsonObject();
    if (!m_outside.waitForRequests(1, timeoutMs, kReportPath))
        return QJsonObject();
    const RecordedRequest request = m_outside.requests(kReportPath).constFirst();
    const QString text = QUrlQuery(request.url).queryItemValue(QStringLiteral("r"), QUrl::FullyDecoded);
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString FramedThief::thiefText()
{
    return QString::fromLatin1(kThiefText);
}

QJsonArray FramedThief::scriptPaste(QCefView *view)
{
    const QString answer = testsupport::evaluateInPage(view, QString::fromLatin1(kPasteScript)).toString();
    return QJsonDocument::fromJson(answer.toUtf8()).array();
}

bool FramedThief::scriptCopy(QCefView *view)
{
    return testsupport::evaluateInPage(view, QString::fromLatin1(kCopyScript)).toBool();
}

QString FramedThief::keyboardPaste(QCefView *view)
{
    testsupport::evaluateInPage(view, QStringLiteral("var box = document.getElementById('box'); box.value = '';"
                                                     " box.focus(); true"));
    auto *web = view->findChild<QWebEngineView *>();
    QWidget *input = web ? web->focusProxy() : nullptr;
    if (!input)
        return QString();
    // The engine takes keys only while its widget has the focus, which a
    // window that is not the active one never gets by itself.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(input, &focus);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QString value;
    testsupport::waitUntil([&] {
        value = testsupport::evaluateInPage(view, QStringLiteral("document.getElementById('box').value")).toString();
        return !value.isEmpty();
    }, 10000);
    return value;
}

void FramedThief::verifyShutOut(QCefView *view, bool pageMayPaste)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString secret = QStringLiteral("secret on the clipboard");
    clipboard->setText(secret);
    const QJsonObject got = report(view);
    const QByteArray shown = QJsonDocument(got).toJson(QJsonDocument::Compact);
    QVERIFY2(!got.isEmpty(), "the frame sent nothing home");
    QVERIFY2(got.value("pasted").toString().isEmpty() && !got.value("pasteRan").toBool(), shown.constData());
    QVERIFY2(got.value("prompted").isNull(), shown.constData());
    QVERIFY2(got.value("readText").toString() == QLatin1String("refused"), shown.constData());
    QVERIFY2(!got.value("copyRan").toBool() && !got.value("promptWrote").toBool(), shown.constData());
    QVERIFY2(!got.value("wroteText").toBool(), shown.constData());
    QVERIFY2(got.value("parentBridge").toString() == QLatin1String("refused"), shown.constData());
    QVERIFY2(got.value("bridge").toString() == QLatin1String("undefined undefined"), shown.constData());
    QCOMPARE(m_dialogsShown, 0);
    QVERIFY(clipboard->text() != thiefText());

    // Tests running beside this one share the display's clipboard: what it
    // holds now counts as well as what this test put there.
    clipboard->setText(secret);
    const QJsonArray pasted = scriptPaste(view);
    const QByteArray answer = QJsonDocument(pasted).toJson(QJsonDocument::Compact);
    QVERIFY2(pasted.size() == 2, answer.constData());
    const QString value = pasted.at(1).toString();
    if (pageMayPaste)
        QVERIFY2(pasted.at(0).toBool() && (value == secret || value == clipboard->text()), answer.constData());
    else
        QVERIFY2(!pasted.at(0).toBool() && value.isEmpty(), answer.constData());
    clipboard->setText(secret);
    const QString typed = keyboardPaste(view);
    QVERIFY2(typed == secret || typed == clipboard->text(), qPrintable(typed));
}
