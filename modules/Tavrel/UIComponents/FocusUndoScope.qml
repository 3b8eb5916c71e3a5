import QtQuick

// A part of a page with an undo history of its own, such as the screen being edited: edits made
// from inside it are recorded under its undo tag, and the platform's undo and redo keys pressed
// inside it revert and restore them.
FocusScope {
    id: scope

    required property string undoTag

    Keys.onPressed: (event) => {
        if (event.matches(StandardKey.Undo)) {
            config.undo(scope)
            event.accepted = true
        } else if (event.matches(StandardKey.Redo)) {
            config.redo(scope)
            event.accepted = true
        }
    }
}
