#pragma once

#include "configurationcommand.h"
#include "configurationpresenter.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The changes one part of a page makes to the configuration, their undo, and what the part reads
/// of the document to make them:
///
///     ConfigEdit { id: edit; configType: control.configType }
///     onClicked: edit.modify(ConfigurationCommand.Edit, control.path, (edit.value(control.path) || 0) + 1)
///
/// Each change is recorded under the undo tag of the nearest item up from `context` that has an
/// "undoTag" (read when the change is made), as the window's "config" records it; `undo` and
/// `redo` act on that tag's history, and what lies between `startGesture` and `endGesture` is one
/// step of it, as a drag is. The reads are of the document of `configType` as it is when called:
/// a binding that must follow it reads through a ConfigField or a model instead.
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
    /// Removes from every list named `list` within what lies at `under` the elements whose field
    /// `field` holds `value` (see ProtobufReflection::elementsHolding): a Remove of each, the last in
    /// document order first.
    Q_INVOKABLE void removeElementsHolding(const QString &under, const QString &list,
                                           const QString &field, const QVariant &value);
    /// Takes back the last change of the context's undo history, or makes the last one taken
    /// back again.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    /// Whether the context lies where changes are recorded: an item up from it (or from the item
    /// that declared its popup) has an undo tag.
    Q_INVOKABLE bool hasHistory() const;
    /// The changes between the two are one step of the undo history.
    Q_INVOKABLE void startGesture();
    Q_INVOKABLE void endGesture();
    /// The changes until `endGesture` belong to the last step of the history, which they complete.
    Q_INVOKABLE void continueLastStep();

    /// The value at `path`, as QML reads it, without changing the document (a message not there
    /// reads as its defaults); undefined where the path leads nowhere or no document is open.
    Q_INVOKABLE QVariant value(const QString &path) const;
    /// The identifier the rules give a new element of the list at `listPath` in its field `name`
    /// ("identifier"); undefined where that field has no such rule or no document is open.
    Q_INVOKABLE QVariant newIdentifier(const QString &listPath, const QString &name) const;
    /// What a page shows for the value `number` of the schema enumeration `enumName`, as the
    /// hint table writes it (untranslated); empty for a number the enumeration lacks.
    Q_INVOKABLE QString enumText(const QString &enumName, int number) const;
    /// What a field that names an element of the list at `listPath` by a number shows for
    /// `value` (see ConfigNamedIndex): the element's name, or its number where it has none;
    /// empty where no element stands for the value or no document is open.
    Q_INVOKABLE QString elementName(const QString &listPath, const QString &keyField,
                                    const QVariant &value) const;

signals:
    void contextChanged();
    void configTypeChanged();

private:
    // The item of the popup the edit shows in (its context's, or its own where none is set): its
    // changes are the popup's, and its undo takes back only those.
    QQuickItem *popupItem() const;
    /// The window's "config"; null outside a QML engine or where none is published, which is
    /// told: a change made there is lost.
    ConfigurationPresenter *presenter() const;
    /// The root of the document of `configType`; null where no configuration is published.
    ConfigRoot *document() const;

    QPointer<QQuickItem> m_context;
    bool m_contextSet = false;
    // The history a gesture started on, which it ends on: the item that started it may leave the
    // window meanwhile (a row of a list the gesture sorted anew), and with it the way to its tag.
    QPointer<ConfigurationPresenter> m_gesturePresenter;
    QString m_gestureTag;
    ConfigurationPresenter::ConfigType m_configType = ConfigurationPresenter::Function;
};
