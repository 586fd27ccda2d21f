#pragma once

#include "cef/qcefconfig.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QNetworkCookie;
class QWebEngineProfile;
class CefCookieCopy;

// The process-wide browser context: applies QCefConfig before Chromium starts
// and keeps a copy of the profile's cookies that any thread may read.
// Create it after the application object and before the first QCefView.
class QCefContext : public QObject
{
    Q_OBJECT
public:
    QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();
    // Calls `attach` with the context that exists now and with every one
    // created later, for as long as `receiver` lives, so a service can
    // connect to the context whichever of the two is made first.
    static void attachEach(QObject *receiver, std::function<void(QCefContext *)> attach);

    const QCefConfig *cefConfig() const { return &m_config; }
    // The profile every view uses.
    static QWebEngineProfile *profile();

    // Start collecting cookies; completion arrives as the signals below,
    // always later from the event loop. False for a URL without a host.
    bool VisitUrlCookies(const QString &url);
    bool VisitAllCookies();

    // Cookie text ("a=1; b=2") of the cookies of a domain and its
    // sub-domains; key is a domain such as ".example.com". Thread-safe.
    QString getUrlCookiesCache(const QString &key);
    // Has the browser delete every cookie that match accepts, from its store
    // and its cookie file; the copy follows through cookieRemoved. GUI
    // thread. Returns how many were asked to go.
    int deleteCookies(const std::function<bool(const QNetworkCookie &)> &match);

signals:
    void sGetUrlCookiesComplete(const QString &url, const QString &cookies);
    void sGetAllCookiesComplete();

private slots:
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);

private:
    QCefConfig m_config;
    std::unique_ptr<CefCookieCopy> m_cookies;
};
