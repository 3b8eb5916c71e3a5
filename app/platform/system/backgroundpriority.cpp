#include "backgroundpriority.h"

#include <sys/resource.h>
#include <unistd.h>

void lowerCurrentThreadPriority()
{
    // On Linux the nice value belongs to each thread; it is raised, never lowered again, so a
    // failure (a limit of the system's) leaves the thread as it was.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}
