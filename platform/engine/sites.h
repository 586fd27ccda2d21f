#pragma once

#include <QByteArray>
#include <QString>

namespace spindral {

// What the engine knows of popular sites: where users sign in, which cookie
// proves a sign-in, and which addresses are lists rather than single media.
namespace sites {

// [[site, login URL], ...] as JSON, announced once the engine is set up.
QByteArray loginUrlInfoJson();
// The sign-in page for url's site, empty when unknown.
QString loginUrlFor(const QString &url);
bool isLoginCookie(const QString &domain, const QString &cookieName);
bool isSearchListUrl(const QString &url);
bool isMixedUrl(const QString &url);
bool isSupported(const QString &url);
// url without the marks the program appends to links for its own use
// ("&QuillarSearch=1", "&QuillarList=1"): no site and no yt-dlp sees them.
QString withoutOwnMarks(const QString &url);

} // namespace sites
} // namespace spindral
