#pragma once

#include "web/cookiesmanagebase.h"

// Site logins as the embedded browser holds them: whether the browser has a
// login cookie for a URL's site, and which cookie text proves it. Engine
// requests ask it from any thread; the cookies stay in the browser context
// and are read from its cookie copy on demand.
//
// It also runs the site-login cycle: an operation recorded with
// requestWebLogin is repeated through toSpindralOpearate once a finished page
// load shows the site's login cookie.
class CefCookiesManage : public CookiesManageBase
{
    Q_OBJECT
public:
    // Created on the first call, from any thread; lives on the GUI thread.
    static CefCookiesManage *instance();

    bool getSiteLoginCookies(const QString &url, QString &cookies);
    // The browser's cookie text for the site's domain and its sub-domains.
    QString getCefCookiesInfo(const QString &site);
    bool visitAllCookies();
    bool allCookiesVisited() const { return m_allCookiesVisited; }

public slots:
    void onGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    void onDownloadComplete(const QString &url) override;
    void onGetAllCookiesComplete();

protected:
    QString ownCookieText(const QString &url) override;

private:
    CefCookiesManage();

    bool m_allCookiesVisited = false;
};
