/*
 * Stops the preview in whichever row the shared record names, if any.
 */
#include "classic/searchheader/searchitemsharedstate.h"

#include "classic/searchheader/basesearchitemobject.h"

void SearchItemSharedState::closeActivePlayer()
{
    if (playerRow)
        playerRow->closePlayer();
}
