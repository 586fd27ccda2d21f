#pragma once

// Body of work run by a Stdthread. Owners implement it instead of deriving
// from QThread so the thread can live inside them by value.
class threadRunClass
{
public:
    virtual void run() = 0;
    // Called once by the Stdthread destructor, after the thread has finished.
    virtual void onThreadExit() = 0;
};
