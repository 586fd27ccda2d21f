#pragma once

#include <QPointer>
#include <QWidget>

class BaseSearchItemObject;

// The one record all result rows of all results pages share, so that only
// one row at a time keeps its download panel open and only one plays a
// preview. Held by QSharedPointer by the per-site stack, the pages and rows.
struct SearchItemSharedState
{
    BaseSearchItemObject *panelRow = nullptr;
    BaseSearchItemObject *playerRow = nullptr;
    // The one preview container; it moves from row to row and may be
    // deleted with whichever widget holds it, so it is watched.
    QPointer<QWidget> playerWidget;
    // Only ever compared, never dereferenced: the row may be gone.
    BaseSearchItemObject *playerHost = nullptr;

    void closeActivePlayer();
};
