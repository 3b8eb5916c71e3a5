/*
 * Gives each editing verb an explicit number and makes the enum known to Qt's meta-object system,
 * so a value can be turned into its name and back; None, zero, names no verb.
 */
#pragma once

#include <QMetaType>
#include <QObject>

/// Carries the verbs of ConfigurationPresenter::modify, so that QML writes
/// ConfigurationCommand.Edit.
class ConfigurationCommand
{
    Q_GADGET

public:
    enum Cmd {
        None = 0,
        Append = 1,
        Remove = 2,
        Edit = 3,
        Resize = 4,
        Copy = 5,
        Paste = 6,
        Duplicate = 7,
        Move = 8,
        TableResize = 9,
        TableSortColumns = 10,
        TableSortRows = 11,
        RecursizeOverwrite = 12,
        FileLoad = 13,
        FileSave = 14,
        DBCExport = 15,
        DBCImport = 16,
    };
    Q_ENUM(Cmd)
};

Q_DECLARE_METATYPE(ConfigurationCommand)
