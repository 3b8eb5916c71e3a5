/*
 * Prints an enumeration identifier for debugging as its number and its user flag.
 */
#include "tavrelenum.h"

QDebug operator<<(QDebug dbg, TavrelEnum e)
{
    const QDebugStateSaver saver(dbg);
    dbg.nospace() << "TavrelEnum(id=" << e.number() << ", user=" << (e.isUser() ? "true" : "false")
                  << ")";
    return dbg;
}

#include "moc_tavrelenum.cpp"
