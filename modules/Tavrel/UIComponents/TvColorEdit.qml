import QtQuick
import QtQuick.Layouts
import Tavrel

// The colour field of the configuration pages: a swatch with the colour's text beside it. A click
// on the swatch, or Space or Return while it has the keys, opens the colour dialog with the colour; a colour typed as six or eight
// hexadecimal digits (with or without "#"), chosen in the dialog or dropped on the swatch is handed
// on as text, "#" with lower-case digits and the alpha pair only when the colour is not opaque,
// also when it is the colour shown: whoever stores it tells a new colour from the one it holds. An
// empty text is no colour. Typed text that is no colour is not taken: it stays, in the error
// colour, and `refused` tells so, until it is corrected.
RowLayout {
    id: edit

    // The colour as the configuration holds it; empty for none.
    property string colorText
    // The item whose undo tag the field's undo keys use.
    property Item undoContext: edit
    // The configuration the colour is a field of: its dialog closes when another takes its place.
    property int configType: ConfigurationPresenter.Function

    signal colorChosen(string colorText)

    // Typed text that names no colour, which is not taken.
    readonly property bool refused: !text.acceptableInput && text.text !== edit.colorText

    spacing: Style.dimensionSpacing * 2

    // The stored form of a colour.
    function textOf(chosen: color): string {
        return String(chosen).toLowerCase()
    }

    function choose(chosen: color) {
        edit.colorChosen(edit.textOf(chosen))
    }

    Rectangle {
        id: swatch
        objectName: "colourSwatch"
        Layout.preferredWidth: 28
        Layout.preferredHeight: 28
        radius: Style.dimensionControlRadius
        border.width: swatch.activeFocus || dropArea.containsDrag ? 2 : 1
        border.color: swatch.activeFocus || dropArea.containsDrag ? Style.colorFocusHint : Style.colorBorder
        // Tab reaches it as it reaches the text beside it; Space or Return opens the dialog.
        activeFocusOnTab: edit.enabled
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                dialog.active = true
                event.accepted = true
            }
        }
        // An unset colour shows as black, as the display draws it.
        color: edit.colorText !== "" ? edit.colorText : "black"

        Text {
            anchors.centerIn: parent
            visible: edit.colorText === ""
            color: Style.colorForegroundDisabled
            font.pixelSize: Style.fontSizeSmallPx
            text: "—"
        }

        MouseArea {
            anchors.fill: parent
            enabled: edit.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: dialog.active = true
        }

        DropArea {
            id: dropArea
            anchors.fill: parent
            enabled: edit.enabled
            keys: [ "application/x-color" ]
            onDropped: (drop) => {
                let name = drop.getDataAsString("application/x-color")
                if (!name && drop.hasColor)
                    name = drop.colorData.toString()
                if (name) {
                    edit.choose(Qt.color(name))
                    drop.accept(Qt.CopyAction)
                }
            }
        }
    }

    TvTextField {
        id: text
        objectName: "colourText"
        Layout.preferredWidth: 96
        undoContext: edit.undoContext
        shownText: edit.colorText
        text: edit.colorText
        validator: RegularExpressionValidator {
            regularExpression: /^(#?([0-9a-fA-F]{6}|[0-9a-fA-F]{8}))?$/
        }
        onEditingFinished: {
            var typed = text.text.trim()
            if (typed === "") {
                edit.colorChosen("")
            } else if (acceptableInput) {
                edit.choose(Qt.color(typed.startsWith("#") ? typed : "#" + typed))
            }
            text.text = Qt.binding(() => edit.colorText)
        }
    }

    Loader {
        id: dialog
        active: false
        sourceComponent: TvColorPicker {
            DocumentBound.type: edit.configType
            Component.onCompleted: {
                color = edit.colorText !== "" ? edit.colorText : "black"
                open()
            }
            onAccepted: edit.choose(color)
            onClosed: dialog.active = false
        }
    }
}
