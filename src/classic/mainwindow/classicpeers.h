#pragma once

// Pieces of other areas that the classic shell uses when they are in the
// tree: the suggestion drop-down of the search pages, the paste-links
// dialog and playlist question of link parsing, and the update checker.
// Without one, the shell still builds and the feature that needs it says
// so in the log.
#if __has_include("classic/search/searchmusichistorylist.h")
#define ZINTRA_CLASSIC_SUGGESTION_LIST 1
#endif
#if __has_include("classic/parsing/pasteurldialog.h") && __has_include("classic/parsing/playlistbox.h")
#define ZINTRA_CLASSIC_PASTE_DIALOG 1
#endif
#if __has_include("update/upgrade.h")
#define ZINTRA_CLASSIC_UPDATE_CHECKER 1
#endif
