#pragma once

#include "accesspresenter.h"
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "cursorpositionprovider.h"
#include "dataloggerpresenter.h"
#include "devicepresenter.h"
#include "filespresenter.h"
#include "helppresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "logdownloadpresenter.h"
#include "objectserializer.h"
#include "pagepresenter.h"
#include "processpresenter.h"
#include "publishednames.h"
#include "realtimechanneldata.h"
#include "releasenotespresenter.h"
#include "serialconsolepresenter.h"
#include "settingspresenter.h"
#include "statuspresenter.h"
#include "trackfilespresenter.h"
#include "tvquickview.h"

#include <type_traits>

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// A line of LUMARET_PUBLISHED in Published: its property, published before the window loads and
// kept for as long as it shows, and its getter. Leaves the class in a private section.
#define LUMARET_PUBLISHED_PROPERTY(Type, name)                                                     \
    Q_PROPERTY(Type name READ name CONSTANT)                                                       \
                                                                                                   \
public:                                                                                            \
    Type name() const { return read<Type>(#name); }                                                \
                                                                                                   \
private:

/// The objects published on the window's root context, by their types: the window reads
/// Published.device rather than device, so that the QML tooling checks every member it reads
/// through them. Each property gives what is published under its own name at the time of the
/// read, null (or the value's default) where nothing of its type is: the context properties stay
/// what the window and its parts are given, and this only names their types. One property per
/// line of LUMARET_PUBLISHED (publishednames.h).
class Published : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    LUMARET_PUBLISHED(LUMARET_PUBLISHED_PROPERTY)

public:
    /// Reads the context properties of context.
    explicit Published(QQmlContext *context, QObject *parent = nullptr);
    /// The engine's own, over its root context.
    static Published *create(QQmlEngine *engine, QJSEngine *);

private:
    QVariant published(const char *name) const;

    /// The object published under `name`, or the value.
    template<typename T>
    T read(const char *name) const
    {
        if constexpr (std::is_pointer_v<T>) {
            using Class = std::remove_pointer_t<T>;
            QObject *found = published(name).value<QObject *>();
            T typed = qobject_cast<T>(found);
            if (found && !typed)
                warnOfType(name, found, Class::staticMetaObject.className());
            return typed;
        } else {
            return published(name).value<T>();
        }
    }

    static void warnOfType(const char *name, const QObject *found, const char *expected);

    QPointer<QQmlContext> m_context;
};
#undef LUMARET_PUBLISHED_PROPERTY

/// The name under which an object of class T (T a pointer) or the one value of type T is
/// published: ObjectGraph publishes by type, so that a name is written once, in its line of
/// LUMARET_PUBLISHED, and an object can only be published under the name its class is read by.
template<typename T>
inline constexpr const char *publishedName = nullptr;
#define LUMARET_PUBLISHED_NAME(Type, name)                                                         \
    template<>                                                                                     \
    inline constexpr const char *publishedName<Type> = #name;
LUMARET_PUBLISHED(LUMARET_PUBLISHED_NAME)
#undef LUMARET_PUBLISHED_NAME
