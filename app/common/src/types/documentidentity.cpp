/*
 * Draws tickets from one atomic counter; the first is 1, so 0 is not handed out at the start.
 */
#include "documentidentity.h"

DocumentIdentity::Ticket DocumentIdentity::next()
{
    static std::atomic<Ticket> last { 0 };
    // Relaxed order is enough for unique numbers, since the increment itself is atomic.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
