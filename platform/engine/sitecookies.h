#pragma once

#include <QByteArray>

namespace spindral {

// The site cookies of a "a=1; b=2" header text as Netscape cookie lines,
// bound to the registrable domain of the URL they were given for ("b.co.uk"
// for "a.b.co.uk"; an address, a single label or a public suffix only to
// that host) and, for an https URL, to https only. Empty when the URL has
// no host.
QByteArray siteCookieLines(const QByteArray &url, const QByteArray &cookieHeader);

} // namespace spindral
