import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A text field, written when editing ends. With the hint table's pattern only an acceptable text
// is written; a text that is not stays in the error colour with the reason until it is corrected.
// A secret shows masked, with a button that shows and hides it; several lines ("multiline") are
// written when the area loses the focus.
ConfigControl {
    id: control

    // Here rather than in the key handler, so that qmllint checks these calls.
    function undoIn(context: QtObject) { Published.config.undo(context) }
    function redoIn(context: QtObject) { Published.config.redo(context) }

    readonly property bool secret: info.kind === "secret"
    readonly property bool multiline: info.kind === "multiline"
    readonly property string shown: value === undefined || value === null ? "" : String(value)
    property bool revealed: false
    // The colour of an acceptable text.
    property color textColor: Style.colorForegroundActive

    // Typed text the pattern refuses, which is not written.
    readonly property bool refused: !control.multiline && !input.acceptableInput
                                    && input.text !== control.shown

    implicitWidth: multiline ? 260 : row.implicitWidth
    implicitHeight: multiline ? 72 : row.implicitHeight
    noteAnchor: multiline ? control : row
    noteText: control.refused
              ? (control.info.patternText
                 ? qsTr("Not saved: %1 %2").arg(ConfigPaths.text(control.info.label))
                                           .arg(ConfigPaths.text(control.info.patternText))
                 : qsTr("Not saved: %1 is not in the accepted form").arg(ConfigPaths.text(control.info.label)))
              : control.problem

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        visible: !control.multiline
        spacing: Style.dimensionSpacing

        TvTextField {
            id: input
            objectName: "configText"
            Layout.fillWidth: true
            implicitWidth: 200
            focus: !control.multiline
            readOnly: control.readOnly
            undoContext: control
            textColor: control.textColor
            selectsOnFocus: control.cell
            shownText: control.shown
            faulty: control.problem !== ""
            text: control.shown
            placeholderText: ConfigPaths.text(control.info.placeholder)
            echoMode: control.secret && !control.revealed ? TextInput.Password : TextInput.Normal
            validator: RegularExpressionValidator {
                regularExpression: control.info.pattern ? new RegExp(control.info.pattern) : /[\s\S]*/
            }
            onEditingFinished: {
                if (acceptableInput)
                    control.write(text)
                text = Qt.binding(() => control.shown)
            }
        }

        TvFontIconButton {
            objectName: "revealSecret"
            visible: control.secret
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            iconPixelSize: 16
            glyph: control.revealed ? "\ue8f5" : "\ue8f4"
            toolTipText: control.revealed ? qsTr("Hide") : qsTr("Show")
            onClicked: control.revealed = !control.revealed
        }
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 72
        active: control.multiline
        sourceComponent: Rectangle {
            radius: Style.dimensionControlRadius
            color: "#11151a"
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Style.colorFocusHint : Style.colorBorder

            Flickable {
                id: flick
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                contentHeight: area.height
                TextEdit {
                    id: area
                    objectName: "configMultiline"
                    width: flick.width
                    // The whole box takes clicks, not only the lines written so far.
                    height: Math.max(implicitHeight, flick.height)
                    wrapMode: TextEdit.Wrap
                    readOnly: control.readOnly
                    color: Style.colorForegroundActive
                    selectionColor: Style.colorPrimary
                    font.pixelSize: Style.fontSizeNormalPx
                    selectByMouse: true
                    text: control.shown
                    // Tab leaves the box as it leaves every other field, and so takes the text.
                    activeFocusOnTab: true
                    Keys.onTabPressed: (event) => {
                        const next = area.nextItemInFocusChain(true)
                        if (next && next !== area)
                            next.forceActiveFocus(Qt.TabFocusReason)
                        else
                            area.focus = false
                        event.accepted = true
                    }
                    Keys.onBacktabPressed: (event) => {
                        const previous = area.nextItemInFocusChain(false)
                        if (previous && previous !== area)
                            previous.forceActiveFocus(Qt.BacktabFocusReason)
                        else
                            area.focus = false
                        event.accepted = true
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            control.write(area.text)
                            area.text = Qt.binding(() => control.shown)
                        }
                    }
                    Keys.onPressed: (event) => {
                        if (UndoKeys.isUndo(event)) {
                            // Typing not yet taken goes first, then the page's last edit.
                            const typed = area.text !== control.shown
                            area.text = Qt.binding(() => control.shown)
                            if (!typed)
                                control.undoIn(control)
                            event.accepted = true
                        } else if (UndoKeys.isRedo(event)) {
                            area.text = Qt.binding(() => control.shown)
                            control.redoIn(control)
                            event.accepted = true
                        }
                    }
                }
            }
        }
    }
}
