#pragma once

#include "keyboardshortcut.h"
#include "listmodel.h"

#include <QVariantMap>

/// The keyboard shortcuts as a list model and as a map from shortcut name to key code.
class KeyboardShortcuts : public ListModel<KeyboardShortcut, 1>
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap shortcuts READ shortcuts NOTIFY shortcutsChanged)

public:
    explicit KeyboardShortcuts(QObject *parent = nullptr);

    QVariantMap shortcuts() const { return m_shortcuts; }

signals:
    void shortcutsChanged(const QVariantMap &shortcuts);

private slots:
    void updateShortcutMap();

private:
    QVariantMap m_shortcuts;
};
