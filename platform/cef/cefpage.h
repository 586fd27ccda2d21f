#pragma once

#include "cef/qcefview.h"

#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWebEnginePage>

// The page inside a QCefView: reports console lines, navigation kinds and
// the built-in scheme to its view, and turns new-window requests into
// CefNewWindowPage objects that learn the address first.
class CefPage : public QWebEnginePage
{
    Q_OBJECT
public:
    CefPage(QWebEngineProfile *profile, QCefView *view);

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // Answers the view's clipboard prompts (CefClipboard) without a dialog;
    // every other prompt is the engine's.
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    QPointer<QCefView> m_view;
};

// A window a page asked for. Qt WebEngine wants the page at once but tells the
// address only with its first navigation, so the view decides then: a tab or
// window goes to the view's new-browser hook (and this page is dropped), a
// pop-up to its pop-up hook (and this page becomes the pop-up's).
class CefNewWindowPage : public QWebEnginePage
{
    Q_OBJECT
public:
    CefNewWindowPage(QWebEngineProfile *profile, QCefView *view, WebWindowType type);

    WebWindowType windowType() const { return m_type; }
    QRect requestedGeometry() const { return m_geometry; }
    // Shows this page in its own top-level window (the pop-up) on url.
    void openAsPopup(const QRect &geometry, const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    void addressKnown(const QUrl &url);

    QPointer<QCefView> m_view;
    WebWindowType m_type;
    QRect m_geometry;
    bool m_addressKnown = false;
};
