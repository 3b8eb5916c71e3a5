#pragma once

#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "elementids.h"

#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

/// One element of a list as an undo record keeps it: where it stood, what it held (a message's
/// serialisation, or a plain value) and the identity it had.
struct UndoRow
{
    int index = 0;
    QVariant value;
    ElementIds::Id id = 0;
};

/// One entry of an undo or redo history: what replaying it does to the document, or a group
/// marker. Paths name elements of lists of messages by identity (ElementIds), so that a record
/// acts on the element it was recorded on wherever that element has moved since.
struct UndoRecord
{
    enum Kind {
        Value, ///< puts `value` back at the field `path`
        Move, ///< moves the element `path` to the index `value`
        Insert, ///< puts `rows` back into the list `path`
        Erase, ///< takes `rows` (by identity, or by index in a list of values) out of the list `path`
        Restore, ///< gives the message `path` the serialisation `value` (none: unset) and `lists`
        Batch, ///< the changes of one command, `parts`, replayed last first
    };

    QString path;
    QVariant value;
    /// The verb that made the change; only the log shows it.
    ConfigurationCommand::Cmd command = ConfigurationCommand::None;
    ConfigurationPresenter::ConfigType configType = ConfigurationPresenter::Function;
    bool groupMarker = false;
    Kind kind = Value;
    QList<UndoRow> rows;
    ElementIds::Lists lists;
    std::vector<UndoRecord> parts;
    /// The popup (a dialog's item) the change was made in; null for one made on the page. A
    /// popup's undo keys act only on its own changes.
    QPointer<QObject> origin;
};
