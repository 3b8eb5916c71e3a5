/*
 * Prints an identifier's base id, index, user flag and version for debugging; the device, event
 * and string fields are left out.
 */
#include "tavrelid.h"

QDebug operator<<(QDebug dbg, TavrelId id)
{
    const QDebugStateSaver saver(dbg);
    dbg.nospace() << "(baseID=" << id.baseId() << ", index=" << id.index()
                  << ", user=" << (id.isUser() ? "true" : "false")
                  << ", version=" << (id.version() ? 1 : 0) << ")";
    return dbg;
}
