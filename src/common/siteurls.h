#pragma once

#include <QString>

// Recognisers for pages of a few well-known sites. Safe on any thread.

// The engine decides which addresses are search pages. Its bridge registers
// the two tests when it loads the engine; until then both answer false.
using SearchUrlTest = bool (*)(const QString &url);
void setSearchUrlTests(SearchUrlTest isMixed, SearchUrlTest isList);

bool isSearchMixedUrl(QString url);
bool isSearchListUrl(QString url);

bool isTikTokPlaylistUrl(QString url);
// A user's page (the list of their videos), not one of their videos.
bool isTikTokUserPageUrl(QString url);
// One video of a user.
bool isTikTokVideoUrl(QString url);
bool isTikTokTagUrl(QString url);
bool isTikTokSearchUrl(QString url);
// Ends in "/history"; a trailing "/" or a query makes it false.
bool isYouTubeHistoryUrl(QString url);
bool isInstagramUrl(QString url);
bool isYouTubeUrl(QString url);
// False for site roots, language roots and non-content sections, where a
// parse would find nothing.
bool isParsablePageUrl(QString url);
