import QtQuick
import Tavrel

// A part of a page with an undo history of its own, such as the screen being edited: edits made
// from inside it are recorded under its undo tag, and the undo and redo keys pressed inside it
// revert and restore them.
FocusScope {
    id: scope

    required property string undoTag

    Keys.onPressed: (event) => {
        if (UndoKeys.isUndo(event)) {
            Published.config.undo(scope)
            event.accepted = true
        } else if (UndoKeys.isRedo(event)) {
            Published.config.redo(scope)
            event.accepted = true
        }
    }
}
