/*
 * Keeps a map from name to key in step with the rows of the list model. Row and data signals
 * trigger a full rebuild, and shortcutsChanged follows only when the result differs.
 */
#include "keyboardshortcuts.h"

KeyboardShortcuts::KeyboardShortcuts(QObject *parent) : ListModel(parent)
{
    // A reset leaves the map as it was: only row and data changes rebuild it.
    connect(this, &QAbstractItemModel::dataChanged, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsInserted, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &KeyboardShortcuts::updateShortcutMap);
    connect(this, &QAbstractItemModel::rowsMoved, this, &KeyboardShortcuts::updateShortcutMap);
}

void KeyboardShortcuts::updateShortcutMap()
{
    QVariantMap map;
    for (const KeyboardShortcut *shortcut : std::as_const(m_elements)) {
        // Null elements are skipped. Of two shortcuts with the same name the later row wins, so
        // moving rows can change the map.
        if (shortcut)
            map.insert(shortcut->name(), QVariant::fromValue(shortcut->key()));
    }
    // A changed description, for instance, leaves the map equal and is not announced.
    if (map == m_shortcuts)
        return;
    m_shortcuts = map;
    emit shortcutsChanged(m_shortcuts);
}

#include "moc_keyboardshortcuts.cpp"
