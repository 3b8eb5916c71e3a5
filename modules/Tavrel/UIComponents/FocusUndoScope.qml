import QtQuick
import Tavrel

// A part of a page with an undo history of its own, such as the screen being edited: edits made
// from inside it are recorded under its undo tag, and the undo and redo keys pressed inside it
// revert and restore them.
FocusScope {
    id: scope

    required property string undoTag

    ConfigEdit { id: edit }

    // Reverts or restores an edit of the scope for its undo or redo key; false for another key.
    function undoKey(event): bool {
        if (UndoKeys.isUndo(event))
            edit.undo()
        else if (UndoKeys.isRedo(event))
            edit.redo()
        else
            return false
        return true
    }

    Keys.onPressed: (event) => {
        if (scope.undoKey(event))
            event.accepted = true
    }
}
