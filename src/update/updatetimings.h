#pragma once

// Waits of the self-update, in milliseconds. The defaults are the program's
// own; tests shorten them through current().
struct UpdateTimings
{
    // A check that has not ended by then fails.
    int checkTimeoutMs = 10000;
    // From the end of the manifest download to its reading.
    int manifestReadDelayMs = 1000;
    // One step of the checking dialog's bar (ten steps fill it).
    int checkingTickMs = 1000;
    // From the end of the installer download to the "Install" button.
    int installReadyDelayMs = 2000;
    // From the end of the installer download (or a press of "Install") to
    // the installer's start.
    int launchDelayMs = 500;
    // An installer transfer that has fetched nothing new for this long has
    // stalled.
    int stallTimeoutMs = 60000;
    // A second press of a progress window's main button within this time
    // is taken as part of the first.
    int clickGuardMs = 2000;

    static UpdateTimings &current();
};
