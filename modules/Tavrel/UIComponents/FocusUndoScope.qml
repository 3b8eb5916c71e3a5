import QtQuick
import Tavrel

// A part of a page with an undo history of its own, such as the screen being edited: edits made
// from inside it are recorded under its undo tag, and the undo and redo keys pressed inside it
// revert and restore them.
FocusScope {
    id: scope

    // Here rather than in the key handler, so that qmllint checks these calls.
    function undoIn(context: QtObject) { Published.config.undo(context) }
    function redoIn(context: QtObject) { Published.config.redo(context) }

    required property string undoTag

    Keys.onPressed: (event) => {
        if (UndoKeys.isUndo(event)) {
            scope.undoIn(scope)
            event.accepted = true
        } else if (UndoKeys.isRedo(event)) {
            scope.redoIn(scope)
            event.accepted = true
        }
    }
}
