#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QUrl;

// The brand's own domains: where a served configuration may point the
// service origins and the brand's own pages and mail addresses, and where
// the update channel takes its files from. They are the registrable domains
// of the built-in origins and of the "*Server" members of the trusted URL
// configuration (the compiled-in one with the deployment values merged in),
// never of a served one.

// The registrable part of a host, lower-case and in ACE form: an IP address
// or a one-label name stands for itself; any other name keeps one label
// more than its public suffix (an unknown suffix counts as one label).
// Empty for an empty or malformed host.
QString registrableDomain(const QString &host);

// Registrable domains of the built-in origins and of the "*Server" members
// of `config`.
QStringList brandDomainsOf(const QJsonObject &config);
// The same for the trusted configuration: the one recorded by
// setTrustedUrlConfig, else the configuration in force.
QStringList brandDomains();
bool isOnBrandDomain(const QUrl &url);

// Records the configuration in force before a served one replaces it.
void setTrustedUrlConfig(const QJsonObject &config);

// Whether a member is the full address of a page: "sitesDefaultUrl",
// "productTabUrl", "contactUs", every "share..." and "oem...Page" member,
// each also with a "_<language>" suffix.
bool isServedFullAddressMember(const QString &key);

// `served` with each "*Server" member, each full address and the support
// mail address checked. An origin, "productTabUrl", "contactUs" and each
// "oem...Page" member must be an https address (http only where the trusted
// value of that member is http) without user information, on one of the
// brand's domains; "contactUs" may also be a mail address there. Each
// "share..." member and "sitesDefaultUrl" (pages that are by nature
// elsewhere) must be such an address on any host. "supportEmail" must be a
// bare mail address on one of the brand's domains. A value equal to the
// trusted one stands. A refused member takes the trusted value, or is
// dropped when there is none (an origin's getter then gives the built-in
// origin); its name goes to `refused`.
QJsonObject checkServedAddresses(const QJsonObject &served, const QJsonObject &trusted,
                                 QStringList *refused = nullptr);
