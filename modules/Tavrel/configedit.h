#pragma once

#include "configurationcommand.h"
#include "configurationpresenter.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The changes one part of a page makes to the configuration, and their undo:
///
///     ConfigEdit { id: edit; configType: control.configType }
///     onClicked: edit.modify(ConfigurationCommand.Edit, control.path, 4)
///
/// Each change is recorded under the undo tag of the nearest item up from `context` that has an
/// "undoTag" (read when the change is made), as the window's "config" records it; `undo` and
/// `redo` act on that tag's history, and what lies between `startGesture` and `endGesture` is one
/// step of it, as a drag is.
class ConfigEdit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The item the changes are made from: unless set, the item this object is declared in (for
    /// one declared in a popup, the item that declared the popup).
    Q_PROPERTY(QQuickItem *context READ context WRITE setContext RESET resetContext NOTIFY
                       contextChanged)
    /// The document changed.
    Q_PROPERTY(ConfigurationPresenter::ConfigType configType READ configType WRITE setConfigType
                       NOTIFY configTypeChanged)

public:
    explicit ConfigEdit(QObject *parent = nullptr);

    QQuickItem *context() const;
    void setContext(QQuickItem *context);
    void resetContext();
    ConfigurationPresenter::ConfigType configType() const { return m_configType; }
    void setConfigType(ConfigurationPresenter::ConfigType type);

    /// Applies one command to the document at `path`.
    Q_INVOKABLE void modify(ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value = QVariant());
    /// Takes back the last change of the context's undo history, or makes the last one taken
    /// back again.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    /// The changes between the two are one step of the undo history.
    Q_INVOKABLE void startGesture();
    Q_INVOKABLE void endGesture();

signals:
    void contextChanged();
    void configTypeChanged();

private:
    /// The window's "config"; null outside a QML engine or where none is published.
    ConfigurationPresenter *presenter() const;

    QPointer<QQuickItem> m_context;
    bool m_contextSet = false;
    ConfigurationPresenter::ConfigType m_configType = ConfigurationPresenter::Function;
};
