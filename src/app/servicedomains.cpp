#include "app/servicedomains.h"

#include "app/appurl.h"
#include "app/appurlkeys.h"
#include "app/brandconfig.h"
#include "common/logging.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {
constexpr char kServerSuffix[] = "Server";
constexpr char kHttps[] = "https";
constexpr char kHttp[] = "http";

// Members whose getter falls back to a built-in origin.
const struct
{
    const char *member;
    const char *origin;
} kBuiltInOrigins[] = {
    {"apiServer", kBuiltInApiOrigin},
    {"jsServer", kBuiltInJsOrigin},
    {"geolocationServer", kBuiltInGeolocationOrigin},
    {"analyticsServer", kBuiltInAnalyticsOrigin},
    {"downloadServer", kBuiltInDownloadOrigin},
};

struct TrustedConfig
{
    bool recorded = false;
    QJsonObject config;
};

TrustedConfig &trusted()
{
    static TrustedConfig value;
    return value;
}

const char *const kFullAddressMembers[] = {UrlKeys::kSitesDefaultUrl, UrlKeys::kProductTabUrl,
                                           UrlKeys::kContactUs};

// Whether a served value may be a mail address: never, beside a page
// address, or as the only form.
enum class MailRule { None, AlsoMail, MailOnly };

struct ServedRule
{
    bool checked = false;
    // Pages that are by nature elsewhere: social-network pages, and the
    // default site page, which is shown in a site view without own-page
    // rights. Every other address stays on the brand's domains.
    bool anyHost = false;
    MailRule mail = MailRule::None;
    // "mailto:" may lead the address where the readers take it as a link;
    // the support address has the scheme put before it by every reader.
    bool mailScheme = true;
};

bool isServerMember(const QString &key)
{
    return key.endsWith(QLatin1String(kServerSuffix));
}

// A member without its "_<language>" suffix.
QString baseMember(const QString &key)
{
    return key.section(QLatin1Char(UrlKeys::kLanguageSeparator), 0, 0);
}

ServedRule servedRule(const QString &key)
{
    ServedRule rule;
    if (key == QLatin1String(UrlKeys::kSupportEmail)) {
        rule.checked = true;
        rule.mail = MailRule::MailOnly;
        rule.mailScheme = false;
        return rule;
    }
    if (!isServerMember(key) && !isServedFullAddressMember(key))
        return rule;
    rule.checked = true;
    const QString base = baseMember(key);
    if (base == QLatin1String(UrlKeys::kContactUs))
        rule.mail = MailRule::AlsoMail;
    rule.anyHost = !isServerMember(key)
                   && (base == QLatin1String(UrlKeys::kSitesDefaultUrl)
                       || base.startsWith(QLatin1String(UrlKeys::kSharePrefix)));
    return rule;
}

// The host of "name@host", or of "mailto:name@host" where the scheme may
// lead, with nothing before or after: no header, second recipient or line
// break can ride along. Empty when the text is no such address.
QString mailHost(const QString &text, bool schemeAllowed)
{
    // \z, not $: a $ also matches before a final line break.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(mailto:)?[A-Za-z0-9._+-]+@([A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.?)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (!schemeAllowed && match.capturedLength(1) > 0))
        return QString();
    return match.captured(2);
}

// The trusted value of a member: the configuration's (a language variant's
// that of its plain member when it has none), else the built-in one.
QString trustedOrigin(const QJsonObject &config, const QString &key)
{
    for (const QString &member : {key, baseMember(key)}) {
        const QString value = config.value(member).toString();
        if (!value.isEmpty())
            return value;
    }
    for (const auto &row : kBuiltInOrigins) {
        if (key == QLatin1String(row.member))
            return QString::fromLatin1(row.origin);
    }
    return QString();
}

QString publicSuffix(const QString &host)
{
    // Qt 5 offers its public suffix list only through this call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QUrl(QStringLiteral("http://") + host).topLevelDomain(QUrl::FullyEncoded);
    QT_WARNING_POP
}

// Why a served address may not stand; empty when it may.
QString refusal(const QJsonValue &value, const QString &trustedValue, const QStringList &domains,
                const ServedRule &rule)
{
    if (!value.isString())
        return QStringLiteral("not a text");
    if (rule.mail != MailRule::None) {
        const QString host = mailHost(value.toString(), rule.mailScheme);
        if (!host.isEmpty()) {
            if (!domains.contains(registrableDomain(host)))
                return QStringLiteral("mail host %1 is not one of the brand's").arg(host);
            return QString();
        }
        if (rule.mail == MailRule::MailOnly)
            return QStringLiteral("not a mail address");
    }
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("not an address");
    const QString scheme = url.scheme().toLower();
    const bool httpAllowed = QUrl(trustedValue).scheme().toLower() == QLatin1String(kHttp);
    if (scheme != QLatin1String(kHttps) && !(scheme == QLatin1String(kHttp) && httpAllowed))
        return QStringLiteral("scheme %1 not allowed").arg(scheme);
    if (!url.userInfo().isEmpty())
        return QStringLiteral("carries user information");
    if (!rule.anyHost && !domains.contains(registrableDomain(url.host())))
        return QStringLiteral("host %1 is not one of the brand's").arg(url.host(QUrl::FullyEncoded));
    return QString();
}
} // namespace

QString registrableDomain(const QString &host)
{
    QString name = host.trimmed().toLower();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty())
        return QString();
    QHostAddress address;
    if (address.setAddress(name))
        return address.toString();
    const QString ace = QString::fromLatin1(QUrl::toAce(name));
    if (ace.isEmpty())
        return QString();
    const QStringList labels = ace.split(QLatin1Char('.'));
    if (labels.contains(QString()))
        return QString();
    if (labels.size() == 1)
        return ace;
    const QString suffix = publicSuffix(ace);
    const int suffixLabels = suffix.isEmpty() ? 1 : suffix.count(QLatin1Char('.'));
    // A name that is itself a public suffix stands for itself.
    if (labels.size() <= suffixLabels)
        return ace;
    return labels.mid(labels.size() - suffixLabels - 1).join(QLatin1Char('.'));
}

QStringList brandDomainsOf(const QJsonObject &config)
{
    QStringList domains;
    const auto add = [&domains](const QString &origin) {
        const QString domain = registrableDomain(QUrl(origin).host());
        if (!domain.isEmpty() && !domains.contains(domain))
            domains.append(domain);
    };
    for (const auto &row : kBuiltInOrigins)
        add(QString::fromLatin1(row.origin));
    for (auto it = config.constBegin(); it != config.constEnd(); ++it) {
        if (isServerMember(it.key()) && it.value().isString())
            add(it.value().toString());
    }
    return domains;
}

QStringList brandDomains()
{
    const TrustedConfig &recorded = trusted();
    return brandDomainsOf(recorded.recorded ? recorded.config : appUrlJson());
}

bool isOnBrandDomain(const QUrl &url)
{
    const QString domain = registrableDomain(url.host());
    return !domain.isEmpty() && brandDomains().contains(domain);
}

void setTrustedUrlConfig(const QJsonObject &config)
{
    trusted().recorded = true;
    trusted().config = config;
}

bool isServedFullAddressMember(const QString &key)
{
    const QString base = baseMember(key);
    for (const char *member : kFullAddressMembers) {
        if (base == QLatin1String(member))
            return true;
    }
    if (base.startsWith(QLatin1String(UrlKeys::kSharePrefix)))
        return true;
    return base.startsWith(QLatin1String(UrlKeys::kOemPrefix)) && base.endsWith(QLatin1String(UrlKeys::kPageSuffix));
}

QJsonObject checkServedAddresses(const QJsonObject &served, const QJsonObject &trustedConfig, QStringList *refused)
{
    const QStringList domains = brandDomainsOf(trustedConfig);
    QJsonObject checked = served;
    for (auto it = served.constBegin(); it != served.constEnd(); ++it) {
        const ServedRule rule = servedRule(it.key());
        if (!rule.checked)
            continue;
        // Built-in and deployment values are trusted as they stand, also
        // those on other domains; serving one again moves nothing.
        if (trustedConfig.contains(it.key()) && trustedConfig.value(it.key()) == it.value())
            continue;
        const QString why = refusal(it.value(), trustedOrigin(trustedConfig, it.key()), domains, rule);
        if (why.isEmpty())
            continue;
        qCWarning(lcApp).noquote() << QStringLiteral("[RemoteConfig] served %1 refused: %2").arg(it.key(), why);
        if (trustedConfig.contains(it.key()))
            checked.insert(it.key(), trustedConfig.value(it.key()));
        else
            checked.remove(it.key());
        if (refused)
            refused->append(it.key());
    }
    return checked;
}
