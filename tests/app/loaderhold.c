/* A module whose constructor never returns: the thread that loads it keeps
   the loader's lock, as one does while another thread crashes mid-dlopen. */
#include <unistd.h>

__attribute__((constructor)) static void holdTheLoader(void)
{
    static const char kHeld[] = "loader held\n";
    (void)write(STDERR_FILENO, kHeld, sizeof kHeld - 1);
    for (;;)
        pause();
}
