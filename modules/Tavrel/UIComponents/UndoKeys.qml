pragma Singleton
import QtQuick

// The keys of the configuration's undo history: the platform's undo key, and for redo the
// platform's redo key, Ctrl+Y and Ctrl+Shift+Z on every platform (Linux's redo key is
// Ctrl+Shift+Z alone). A field with typing not yet taken takes the first undo back itself.
QtObject {
    function isUndo(event) {
        return event.matches(StandardKey.Undo)
    }

    function isRedo(event) {
        const modifiers = event.modifiers & (Qt.ControlModifier | Qt.ShiftModifier | Qt.AltModifier
                                             | Qt.MetaModifier)
        return event.matches(StandardKey.Redo)
                || (event.key === Qt.Key_Y && modifiers === Qt.ControlModifier)
                || (event.key === Qt.Key_Z && modifiers === (Qt.ControlModifier | Qt.ShiftModifier))
    }
}
