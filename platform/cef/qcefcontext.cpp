#include "cef/qcefcontext.h"

#include "cef/cefcookiecopy.h"

#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <algorithm>

namespace {
QPointer<QCefContext> s_instance;

struct Attacher
{
    QPointer<QObject> receiver;
    std::function<void(QCefContext *)> attach;
};
QMutex s_attachMutex;
QList<Attacher> s_attachers;

// Navigations to the built-in scheme are taken by the view (cefUrlRequest);
// anything else asking for it, such as an image, gets nothing.
class BuiltinSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};
}

QCefContext::QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config)
    : QObject(nullptr), m_cookies(std::make_unique<CefCookieCopy>())
{
    // Chromium takes its switches from the application object itself; main()
    // destroys the context before the application, so it has no parent.
    Q_UNUSED(app)
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    if (config)
        m_config = *config;

    // Chromium reads these once, when the first profile is made below.
    const auto env = m_config.environment(QProcessEnvironment::systemEnvironment());
    for (const auto &var : env)
        qputenv(var.first.constData(), var.second);

    // Known to Chromium before it starts, so its navigations reach the view.
    const QByteArray scheme = m_config.builtinSchemeName().toLower().toLatin1();
    const bool ownScheme = !scheme.isEmpty() && QWebEngineUrlScheme::schemeByName(scheme).name().isEmpty();
    if (ownScheme) {
        QWebEngineUrlScheme builtin(scheme);
        builtin.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(builtin);
    }

    QWebEngineProfile *p = profile();
    if (ownScheme && !p->urlSchemeHandler(scheme))
        p->installUrlSchemeHandler(scheme, new BuiltinSchemeHandler(this));
    if (!m_config.userAgent().isEmpty())
        p->setHttpUserAgent(m_config.userAgent());
    if (!m_config.cachePath().isEmpty()) {
        QDir().mkpath(m_config.cachePath());
        p->setCachePath(m_config.cachePath());
    }

    QWebEngineCookieStore *store = p->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &QCefContext::onCookieAdded);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &QCefContext::onCookieRemoved);

    // Published together with the list of services to attach, so a service
    // registering meanwhile is attached exactly once.
    QList<Attacher> attachers;
    {
        QMutexLocker lock(&s_attachMutex);
        s_instance = this;
        s_attachers.erase(std::remove_if(s_attachers.begin(), s_attachers.end(),
                                         [](const Attacher &a) { return a.receiver.isNull(); }),
                          s_attachers.end());
        attachers = s_attachers;
    }
    for (const Attacher &a : qAsConst(attachers))
        a.attach(this);
    // Reports the cookies kept on disk from earlier runs as additions.
    store->loadAllCookies();
}

QCefContext::~QCefContext()
{
    if (QWebEngineProfile *p = profile())
        disconnect(p->cookieStore(), nullptr, this, nullptr);
    QMutexLocker lock(&s_attachMutex);
    if (s_instance == this)
        s_instance = nullptr;
}

QCefContext *QCefContext::instance()
{
    return s_instance.data();
}

void QCefContext::attachEach(QObject *receiver, std::function<void(QCefContext *)> attach)
{
    QPointer<QCefContext> current;
    {
        QMutexLocker lock(&s_attachMutex);
        s_attachers.append({receiver, attach});
        current = s_instance;
    }
    if (current)
        attach(current);
}

QWebEngineProfile *QCefContext::profile()
{
    // The default profile keeps its cookies in the data folder under
    // "QtWebEngine/Default", where the cookie-file helpers look for them.
    return QWebEngineProfile::defaultProfile();
}

bool QCefContext::VisitUrlCookies(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    QMetaObject::invokeMethod(
        this,
        [this, url, parsed] {
            emit sGetUrlCookiesComplete(url, CefCookieCopy::cookieText(m_cookies->cookiesForUrl(parsed)));
        },
        Qt::QueuedConnection);
    return true;
}

bool QCefContext::VisitAllCookies()
{
    // The copy follows the store from the start; nothing to fetch.
    QMetaObject::invokeMethod(this, [this] { emit sGetAllCookiesComplete(); }, Qt::QueuedConnection);
    return true;
}

QString QCefContext::getUrlCookiesCache(const QString &key)
{
    return CefCookieCopy::cookieText(m_cookies->cookiesForDomain(key));
}

int QCefContext::deleteCookies(const std::function<bool(const QNetworkCookie &)> &match)
{
    QWebEngineCookieStore *store = profile()->cookieStore();
    int asked = 0;
    for (const QNetworkCookie &cookie : m_cookies->all()) {
        if (!match(cookie))
            continue;
        store->deleteCookie(cookie);
        ++asked;
    }
    return asked;
}

void QCefContext::onCookieAdded(const QNetworkCookie &cookie)
{
    m_cookies->add(cookie);
}

void QCefContext::onCookieRemoved(const QNetworkCookie &cookie)
{
    m_cookies->remove(cookie);
}
