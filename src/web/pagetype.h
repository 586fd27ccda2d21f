#pragma once

// What a web view shows. Compared for equality, never as bits; it is the
// "viewid" of a view's page calls. -1: a view made without a kind, and in
// the bridge's script calls "any kind".
enum PAGE_TYPE : int {
    PAGE_NONE = -1,
    PAGE_DOWNLOAD = 1,
    PAGE_SEARCH = 2,
    PAGE_DISCOVER = 8,
    PAGE_USER = 16,
    PAGE_HELP = 19,
    PAGE_UPDATE_INFO = 512,
    PAGE_FRAME = 1024,
    PAGE_PRODUCT_TAB = 8192,
    PAGE_PLAYLIST = 0x4000,
    PAGE_HOME = 0x8000,
    PAGE_INDEX = 0x8001,
    PAGE_SEARCH_ASSOCIATE = 0x10000,
    PAGE_SEARCH_HISTORY = 0x20000,
    PAGE_NEW_WINDOW = 0x40000,
    PAGE_FULL_FRAME = 0x800000,
    PAGE_PLAYER = 0x2000000,
    PAGE_MAIN = 0x20000000,
};

// Page ids: -1 is a view whose id was never set (and "every view" in the
// script calls). The bridge hands out ids above these bases, which lie far
// from every page kind, so a kind passed as an id names no view.
inline constexpr int kNoPageId = -1;
inline constexpr int kMainPageIdBase = 0x10000000;
inline constexpr int kSecondPageIdBase = 0x08000000;
inline constexpr int kPageIdOffset = 4;
