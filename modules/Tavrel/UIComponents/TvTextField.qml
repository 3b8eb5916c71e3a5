import QtQuick
import QtQuick.Controls.Basic
import Tavrel

// The single-line text input of the pages: compact and dark. The undo key first takes back typing
// not yet taken, then undoes the page's configuration edits; the redo keys redo them.
TextField {
    id: field

    // The item whose undo tag the keys use; the field itself unless a control wraps it.
    property Item undoContext: field
    ConfigEdit {
        id: configEdit
        context: field.undoContext
    }
    // A field that edits no configuration (a code typed for the display) keeps its own undo.
    property bool undoesConfiguration: true
    // The text shown while the field is not being edited; written back when editing ends without
    // a value being taken.
    property string shownText
    // The value shown is one the display cannot use.
    property bool faulty: false
    // A cell of a table: the focus selects the whole text, so that typing replaces the value as
    // in a spreadsheet.
    property bool selectsOnFocus: false
    TypingReplaces.enabled: field.selectsOnFocus
    // The colour of an acceptable text.
    property color textColor: Style.colorForegroundActive


    implicitHeight: 28
    leftPadding: 6
    rightPadding: 6
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Style.fontSizeNormalPx
    selectByMouse: true
    color: !enabled ? Style.colorForegroundDisabled
                    : acceptableInput && !faulty ? field.textColor : Style.colorError
    placeholderTextColor: Style.colorForegroundDisabled
    selectionColor: Style.colorPrimary
    selectedTextColor: "white"

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: field.enabled ? "#11151a" : Style.colorBackground
        border.width: field.activeFocus || field.faulty ? 2 : 1
        border.color: field.activeFocus ? Style.colorFocusHint
                                        : field.faulty ? Style.colorError : Style.colorBorder
    }

    // Typing replaced the shown text; from here it follows the shown text again, so that what
    // an undo puts back shows even while the field keeps the focus.
    function showCurrent() {
        field.text = Qt.binding(() => field.shownText)
    }

    Keys.onPressed: (event) => {
        if (!field.undoesConfiguration)
            return
        if (UndoKeys.isUndo(event)) {
            const typed = field.text !== field.shownText
            showCurrent()
            if (!typed)
                configEdit.undo()
            event.accepted = true
        } else if (UndoKeys.isRedo(event)) {
            showCurrent()
            configEdit.redo()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && field.text !== field.shownText) {
            showCurrent()
            event.accepted = true
        }
    }
}
