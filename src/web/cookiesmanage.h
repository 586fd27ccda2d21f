#pragma once

#include "web/cookiesmanagebase.h"

// The older site-login cookie manager, for a browser whose cookies cannot be
// asked for directly: it keeps per-domain tables fed by a reporting cookie
// store and falls back to reading the browser's own cookie file (the SQLite
// "Cookies" file of the profile). The file is read on one thread only.
class CookiesManage : public CookiesManageBase
{
    Q_OBJECT
public:
    static CookiesManage *instance();

    bool getSiteLoginCookies(const QString &url, QString &cookies);

public slots:
    void onDownloadComplete(const QString &url) override;

protected:
    QString ownCookieText(const QString &url) override;

private:
    CookiesManage();
};
