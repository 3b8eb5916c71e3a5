#pragma once

#include "configurationpresenter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// Ties a dialog (a popup or a platform file dialog) to the configuration it was opened for:
/// when another configuration of its type, or none, takes that one's place while the dialog
/// shows (a read from the display, a file opened or closed), the dialog closes and the user is
/// told, so that what it was opened to do never lands in another document.
///
///     DocumentBound.type: ConfigurationPresenter.Function
class DocumentBound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DocumentBound is an attached property")
    QML_ATTACHED(DocumentBound)
    Q_PROPERTY(ConfigurationPresenter::ConfigType type READ type WRITE setType NOTIFY typeChanged)
    /// Whether the dialog was closed because another configuration took its one's place: what
    /// it still does as it closes is not for that other one.
    Q_PROPERTY(bool replaced READ replaced NOTIFY replacedChanged)

public:
    explicit DocumentBound(QObject *dialog);

    static DocumentBound *qmlAttachedProperties(QObject *dialog);

    ConfigurationPresenter::ConfigType type() const { return m_type; }
    void setType(ConfigurationPresenter::ConfigType type);
    bool replaced() const { return m_replaced; }

signals:
    void typeChanged();
    void replacedChanged();

private:
    void documentReplaced(ConfigurationPresenter::ConfigType type);
    void follow();

    QObject *m_dialog;
    ConfigurationPresenter::ConfigType m_type = ConfigurationPresenter::Function;
    QPointer<ConfigurationPresenter> m_config;
    bool m_replaced = false;
};
