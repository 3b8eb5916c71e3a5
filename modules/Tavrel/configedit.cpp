/*
 * Gives QML one object through which a part of a page changes a configuration document, undoes
 * those changes and reads values. Changes go to the published presenter together with the context
 * item and a MadeIn guard naming the popup, if there is one; reads go straight to the message of
 * the document of m_configType. Presenter and document are looked up again at each call, except
 * that a gesture keeps the presenter and undo tag it started with until endGesture().
 */
#include "configedit.h"

#include "confignamedindex.h"
#include "configrules.h"
#include "configschema.h"
#include "protobufreflection.h"
#include "published.h"
#include "quickinternals.h"

#include <utility>

#include <QDebug>
#include <QQmlEngine>

ConfigEdit::ConfigEdit(QObject *parent) : QObject(parent)
{
}

QQuickItem *ConfigEdit::context() const
{
    // A context that was set wins even when it is null or has since been deleted; the parents are
    // not searched then.
    if (m_contextSet)
        return m_context;
    // Declared in an item, or in what an item declared (a timer, a dialog): that item. A popup's
    // items show in the window's overlay, but their edits are those of the item that declared the
    // popup, as the window's undo keys take them.
    for (QObject *object = parent(); object; object = object->parent()) {
        // On an item that belongs to a popup the walk jumps to the popup itself and goes on from
        // the popup's parent, which leads to the item that declared it.
        auto *item = qobject_cast<QQuickItem *>(object);
        if (QQuickItem *popup = QuickInternals::popupItemOf(item))
            object = popup;
        else if (item)
            return item;
    }
    return nullptr;
}

QQuickItem *ConfigEdit::popupItem() const
{
    QQuickItem *item = m_context;
    // Takes the nearest item without stepping out of a popup as context() does, since the popup is
    // what is sought here.
    for (QObject *object = parent(); !m_contextSet && object && !item; object = object->parent())
        item = qobject_cast<QQuickItem *>(object);
    return ConfigurationPresenter::popupItemOf(item);
}

void ConfigEdit::setContext(QQuickItem *context)
{
    // A null context that was set differs from none set, so both the flag and the pointer are
    // compared.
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

namespace {

ConfigurationPresenter *publishedConfig(const QObject *object)
{
    // An object that was not made by a QML engine has none, and so no configuration.
    QQmlEngine *engine = qmlEngine(object);
    return engine ? Published(engine->rootContext()).config() : nullptr;
}

}

ConfigurationPresenter *ConfigEdit::presenter() const
{
    ConfigurationPresenter *config = publishedConfig(this);
    if (!config)
        qWarning() << "ConfigEdit: no configuration is published; the change is lost";
    return config;
}

ConfigRoot *ConfigEdit::document() const
{
    ConfigurationPresenter *config = publishedConfig(this);
    return config ? config->rootForType(m_configType) : nullptr;
}

QVariant ConfigEdit::value(const QString &path) const
{
    const ConfigRoot *root = document();
    if (!root || !root->hasMessage())
        return {};
    return ProtobufReflection::toQmlValue(ProtobufReflection::readValue(*root->message(), path));
}

QVariant ConfigEdit::newIdentifier(const QString &listPath, const QString &name) const
{
    const ConfigRoot *root = document();
    if (!root || !root->hasMessage())
        return {};
    return ConfigRules::newIdentifier(*root->message(), listPath, name);
}

QString ConfigEdit::enumText(const QString &enumName, int number) const
{
    return ConfigSchema::enumValueText(document(), enumName, number);
}

QString ConfigEdit::elementName(const QString &listPath, const QString &keyField,
                                const QVariant &value) const
{
    const ConfigRoot *root = document();
    if (!root || !root->hasMessage())
        return {};
    return ConfigNamedIndex::textIn(*root->message(), listPath, keyField, value);
}

void ConfigEdit::modify(ConfigurationCommand::Cmd cmd, const QString &path, const QVariant &value)
{
    if (ConfigurationPresenter *config = presenter()) {
        // The guard lives to the end of the block, so it spans the modify call.
        const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
        config->modify(context(), cmd, path, value, m_configType);
    }
}

void ConfigEdit::removeElementsHolding(const QString &under, const QString &list,
                                       const QString &field, const QVariant &value)
{
    ConfigurationPresenter *config = presenter();
    const ConfigRoot *root = document();
    if (!config || !root || !root->hasMessage())
        return;
    const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
    // The paths are all found before the first Remove, and the last comes first so that the rest
    // stay right: for elements 1 and 3 of a list, removing 1 first would turn 3 into 2.
    for (const QString &path :
         ProtobufReflection::elementsHolding(*root->message(), under, list, field, value))
        config->modify(context(), ConfigurationCommand::Remove, path, QVariant(), m_configType);
}

bool ConfigEdit::hasHistory() const
{
    return !ConfigurationPresenter::undoTagFor(context()).isEmpty();
}

void ConfigEdit::undo()
{
    if (ConfigurationPresenter *config = presenter()) {
        const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
        config->undo(context());
    }
}

void ConfigEdit::redo()
{
    if (ConfigurationPresenter *config = presenter()) {
        const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
        config->redo(context());
    }
}

void ConfigEdit::startGesture()
{
    ConfigurationPresenter *config = presenter();
    if (!config)
        return;
    // Both are kept because context() may give another tag, or none, by the time the gesture ends.
    m_gesturePresenter = config;
    m_gestureTag = ConfigurationPresenter::undoTagFor(context());
    const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
    config->startUndoGroupOf(m_gestureTag);
}

void ConfigEdit::continueLastStep()
{
    ConfigurationPresenter *config = presenter();
    if (!config)
        return;
    // Remembered as in startGesture(), so that the same endGesture() closes the continued step.
    m_gesturePresenter = config;
    m_gestureTag = ConfigurationPresenter::undoTagFor(context());
    config->continueUndoStepOf(m_gestureTag);
}

void ConfigEdit::endGesture()
{
    if (m_gesturePresenter) {
        // Cleared before the group ends, so that a second endGesture() does not end the remembered
        // group again.
        const QPointer<ConfigurationPresenter> config = std::exchange(m_gesturePresenter, nullptr);
        const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
        config->endUndoGroupOf(m_gestureTag);
        return;
    }
    // With no gesture remembered, or its presenter deleted meanwhile, the group is ended by the
    // context as it is now.
    if (ConfigurationPresenter *config = presenter()) {
        const ConfigurationPresenter::MadeIn madeIn(config, popupItem());
        config->endUndoGroup(context());
    }
}
