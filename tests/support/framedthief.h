#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QCefView;
class TestHttpServer;

// One of our pages that frames a page of another site. When the page hands
// it the focus, the frame tries every way a script has to the clipboard
// (execCommand paste and copy, navigator.clipboard, the view's own clipboard
// prompt) and to the page bridge, and sends what it got home to its server,
// as a thief would. The page itself has a text box for pastes of its own.
// The frame needs no gesture of the user's: it only waits to be let go so
// that it acts with the focus where the display allows.
class FramedThief
{
public:
    // Serves the pages: `own` is the brand's server, `outside` another site.
    FramedThief(TestHttpServer &own, TestHttpServer &outside);

    QString pageUrl() const;
    // Lets the frame in the page shown in view go and returns what it sent
    // home; empty when nothing came within the time. Prompts the frame
    // raises meanwhile are answered (cancelled) and counted.
    QJsonObject report(QCefView *view, int timeoutMs = 30000);
    int dialogsShown() const { return m_dialogsShown; }

    // QVERIFYs, once the page has loaded in view, that the frame read
    // nothing, wrote nothing, reached no bridge and raised no dialog; that
    // the page's script paste brings the clipboard's text when pageMayPaste
    // is set and nothing otherwise; and that the user's Ctrl+V brings it.
    // The caller checks QTest::currentTestFailed() after.
    void verifyShutOut(QCefView *view, bool pageMayPaste);

    // The text the frame tries to put on the clipboard.
    static QString thiefText();
    // The page's script paste into its box: [whether it ran, the box's text].
    static QJsonArray scriptPaste(QCefView *view);
    // The page's script copy of its own text; whether it ran.
    static bool scriptCopy(QCefView *view);
    // The user's Ctrl+V into the page's box; the box's text after it.
    static QString keyboardPaste(QCefView *view);

private:
    TestHttpServer &m_own;
    TestHttpServer &m_outside;
    int m_dialogsShown = 0;
};
