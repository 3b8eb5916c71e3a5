import QtQuick
import Tavrel

// A part of a page with an undo history of its own, such as the screen being edited: edits made
// from inside it are recorded under its undo tag, and the undo and redo keys pressed inside it
// revert and restore them.
FocusScope {
    id: scope

    required property string undoTag

    ConfigEdit { id: configEdit }

    // Reverts or restores an edit of the scope for its undo or redo key; false for another key.
    function undoKey(undo: bool, redo: bool): bool {
        if (undo)
            configEdit.undo()
        else if (redo)
            configEdit.redo()
        return undo || redo
    }

    Keys.onPressed: (event) => {
        if (scope.undoKey(UndoKeys.isUndo(event), UndoKeys.isRedo(event)))
            event.accepted = true
    }
}
