#include "configedit.h"

#include "published.h"

#include <QDebug>
#include <QQmlEngine>

ConfigEdit::ConfigEdit(QObject *parent) : QObject(parent)
{
}

QQuickItem *ConfigEdit::context() const
{
    if (m_contextSet)
        return m_context;
    // Declared in an item, or in what an item declared (a timer, a dialog): that item. A popup's
    // items show in the window's overlay, but their edits are those of the item that declared the
    // popup, as the window's undo keys take them.
    for (QObject *object = parent(); object; object = object->parent()) {
        auto *item = qobject_cast<QQuickItem *>(object);
        QQuickItem *popup = item;
        while (popup && !popup->inherits("QQuickPopupItem"))
            popup = popup->parentItem();
        if (popup)
            object = popup;
        else if (item)
            return item;
    }
    return nullptr;
}

void ConfigEdit::setContext(QQuickItem *context)
{
    if (m_contextSet && m_context == context)
        return;
    m_context = context;
    m_contextSet = true;
    emit contextChanged();
}

void ConfigEdit::resetContext()
{
    if (!m_contextSet)
        return;
    m_context = nullptr;
    m_contextSet = false;
    emit contextChanged();
}

void ConfigEdit::setConfigType(ConfigurationPresenter::ConfigType type)
{
    if (m_configType == type)
        return;
    m_configType = type;
    emit configTypeChanged();
}

ConfigurationPresenter *ConfigEdit::presenter() const
{
    QQmlEngine *engine = qmlEngine(this);
    ConfigurationPresenter *config = engine ? Published(engine->rootContext()).config() : nullptr;
    if (!config)
        qWarning() << "ConfigEdit: no configuration is published; the change is lost";
    return config;
}

void ConfigEdit::modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value)
{
    if (ConfigurationPresenter *config = presenter())
        config->modify(context(), cmd, path, value, m_configType);
}

void ConfigEdit::undo()
{
    if (ConfigurationPresenter *config = presenter())
        config->undo(context());
}

void ConfigEdit::redo()
{
    if (ConfigurationPresenter *config = presenter())
        config->redo(context());
}

void ConfigEdit::startGesture()
{
    if (ConfigurationPresenter *config = presenter())
        config->startUndoGroup(context());
}

void ConfigEdit::endGesture()
{
    if (ConfigurationPresenter *config = presenter())
        config->endUndoGroup(context());
}
