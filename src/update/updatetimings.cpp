/*
 * current() makes one shared instance on first use, and every caller reads and changes that
 * instance.
 */
#include "update/updatetimings.h"

UpdateTimings &UpdateTimings::current()
{
    static UpdateTimings timings;
    return timings;
}
