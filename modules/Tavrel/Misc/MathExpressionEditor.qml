import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

// One maths expression: its name, output and evaluation, its inputs (0 to 10, each a variable
// bound to a channel), the expression text coloured as the language's tokens with the inputs'
// variables, and the display's current result and compiler output for it, with a plot of the
// result and the inputs.
ColumnLayout {
    id: editor

    property string path
    property list<string> countTexts: []
    property var compileErrorChannel: function (index) { return 0 }

    spacing: Style.dimensionSpacing * 2

    ConfigListModel {
        id: inputs
        root: config.root
        path: editor.path + ".inputs"
    }
    ConfigVariantListModel {
        id: inputValues
        root: config.root
        path: editor.path + ".inputs"
    }
    ConfigField {
        id: errorIndex
        root: config.root
        path: editor.path + ".errorChannelIndex"
    }
    ConfigField {
        id: output
        root: config.root
        path: editor.path + ".outputChannelId"
    }

    ConfigMessageEditor {
        Layout.fillWidth: true
        path: editor.path
        exclude: [ "inputs", "expression" ]
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 3
        TvText {
            Layout.preferredWidth: 190
            text: qsTr("Input Count")
        }
        TvComboBox {
            objectName: "inputCount"
            Layout.preferredWidth: 120
            model: editor.countTexts
            currentIndex: inputs.length
            onActivated: (index) => config.modify(editor, ConfigurationCommand.Resize, editor.path + ".inputs", index)
        }
    }

    Repeater {
        model: inputs
        delegate: RowLayout {
            id: inputRow
            required property string path
            required property int index
            spacing: Style.dimensionSpacing * 2
            TvText {
                Layout.preferredWidth: 24
                color: Style.colorForegroundDisabled
                text: (inputRow.index + 1) + "."
            }
            ConfigChannelPicker {
                Layout.preferredWidth: 240
                path: inputRow.path + ".channelId"
            }
            ConfigTextField {
                Layout.preferredWidth: 160
                path: inputRow.path + ".name"
            }
            ConfigSwitch {
                path: inputRow.path + ".generateDerivative"
                text: qsTr("Derivative")
            }
        }
    }

    TvText {
        color: Style.colorForegroundActive
        font.bold: true
        text: qsTr("Expression")
    }
    ConfigField {
        id: expression
        root: config.root
        path: editor.path + ".expression"
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 140
        radius: Style.dimensionControlRadius
        color: "#11151a"
        border.width: expressionInput.activeFocus ? 2 : 1
        border.color: expressionInput.activeFocus ? Style.colorFocusHint : Style.colorBorder

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 6
            clip: true
            contentHeight: expressionInput.height
            TextEdit {
                id: expressionInput
                objectName: "expressionText"
                width: flick.width
                // The whole box takes clicks, not only the lines written so far.
                height: Math.max(implicitHeight, flick.height)
                wrapMode: TextEdit.Wrap
                color: Style.colorForegroundActive
                selectionColor: Style.colorPrimary
                font.family: "monospace"
                font.pixelSize: Style.fontSizeNormalPx
                selectByMouse: true
                readonly property string shown: expression.value || ""
                text: shown
                // Tab leaves the box as it leaves every other field, and so takes the text.
                activeFocusOnTab: true
                Keys.onTabPressed: (event) => {
                    const next = expressionInput.nextItemInFocusChain(true)
                    if (next && next !== expressionInput)
                        next.forceActiveFocus(Qt.TabFocusReason)
                    else
                        expressionInput.focus = false
                    event.accepted = true
                }
                Keys.onBacktabPressed: (event) => {
                    const previous = expressionInput.nextItemInFocusChain(false)
                    if (previous && previous !== expressionInput)
                        previous.forceActiveFocus(Qt.BacktabFocusReason)
                    else
                        expressionInput.focus = false
                    event.accepted = true
                }
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        if (expressionInput.text !== expressionInput.shown)
                            config.modify(editor, ConfigurationCommand.Edit, expression.path,
                                          expressionInput.text)
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                    }
                }
                Keys.onPressed: (event) => {
                    if (UndoKeys.isUndo(event)) {
                        // Typing not yet taken goes first, then the page's last edit.
                        const typed = expressionInput.text !== expressionInput.shown
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                        if (!typed)
                            config.undo(editor)
                        event.accepted = true
                    } else if (UndoKeys.isRedo(event)) {
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                        config.redo(editor)
                        event.accepted = true
                    }
                }
            }
        }
    }
    // The inputs' variables, and "d" and the name for each input with a derivative.
    ExprHighlighter {
        textDocument: expressionInput.textDocument
        variableNames: {
            const names = []
            for (const input of inputValues.list) {
                if (!input.name)
                    continue
                names.push(input.name)
                if (input.generateDerivative)
                    names.push("d" + input.name)
            }
            return names
        }
    }

    LiveChannelValue {
        label: qsTr("Output")
        channelId: output.value || 0
    }
    LiveChannelValue {
        objectName: "compilerOutput"
        label: qsTr("Compiler Output [%1]:").arg(errorIndex.value || 0)
        channelId: {
            const channelOf = editor.compileErrorChannel
            return channelOf(errorIndex.value || 0)
        }
        missing: ""
        format: value => String(value)
    }

    // The result with the inputs that make it.
    ConfigTimePlot {
        objectName: "mathPlot"
        channels: {
            const values = inputValues.list
            return [ output.value || 0 ].concat(values.map(input => input.channelId || 0))
        }
    }
}
