/*
 * Looks up context properties by name as the window reads them, and words the warning for an
 * object of another type.
 */
#include "published.h"

#include <QDebug>
#include <QQmlEngine>

Published::Published(QQmlContext *context, QObject *parent) : QObject(parent), m_context(context)
{
}

Published *Published::create(QQmlEngine *engine, QJSEngine *)
{
    return new Published(engine->rootContext());
}

QVariant Published::published(const char *name) const
{
    // Once the context is destroyed, the guarded pointer is null and reads give an invalid
    // variant.
    return m_context ? m_context->contextProperty(QLatin1String(name)) : QVariant();
}

void Published::warnOfType(const char *name, const QObject *found, const char *expected)
{
    // The window reads it as null; the name alone would not tell why.
    qWarning().nospace() << "The published \"" << name << "\" is a "
                         << found->metaObject()->className() << ", not a " << expected;
}
