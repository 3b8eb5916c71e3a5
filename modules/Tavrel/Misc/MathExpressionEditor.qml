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

    ConfigEdit { id: configEdit }

    ConfigListModel {
        id: inputs
        root: Published.config.root
        path: editor.path + ".inputs"
    }
    ConfigVariantListModel {
        id: inputValues
        root: Published.config.root
        path: editor.path + ".inputs"
    }
    ConfigField {
        id: errorIndex
        root: Published.config.root
        path: editor.path + ".errorChannelIndex"
    }
    ConfigField {
        id: output
        root: Published.config.root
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
            id: inputCount
            objectName: "inputCount"
            Layout.preferredWidth: 120
            model: editor.countTexts
            currentIndex: inputs.length
        }
        Connections {
            target: inputCount
            function onActivated(index: int) {
                configEdit.modify(ConfigurationCommand.Resize, editor.path + ".inputs", index)
            }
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
                objectName: "variableName"
                Layout.preferredWidth: 160
                path: inputRow.path + ".name"
                // In the colour the expression shows the variable in.
                textColor: highlighter.variableColor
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
        root: Published.config.root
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
                // Words are offered while the user types, until Escape or the box is left.
                property bool completing: false
                readonly property string wordBefore: highlighter.wordBefore(text, cursorPosition)
                readonly property list<string> candidates: {
                    highlighter.variableNames
                    return completing && activeFocus ? highlighter.completionsFor(wordBefore) : []
                }
                onTextChanged: completing = activeFocus
                // The chosen word takes the place of the word before the cursor.
                function complete(word: string) {
                    const end = cursorPosition
                    remove(end - wordBefore.length, end)
                    insert(cursorPosition, word)
                    completing = false
                }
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
                    completing = false
                    if (!activeFocus) {
                        if (expressionInput.text !== expressionInput.shown)
                            configEdit.modify(ConfigurationCommand.Edit, expression.path, expressionInput.text)
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                    }
                }
                Keys.onPressed: (event) => {
                    const offered = expressionInput.candidates.length > 0
                    if (offered && (event.key === Qt.Key_Down || event.key === Qt.Key_Up)) {
                        const last = expressionInput.candidates.length - 1
                        const at = completionList.currentIndex + (event.key === Qt.Key_Down ? 1 : -1)
                        completionList.currentIndex = Math.max(0, Math.min(last, at))
                        event.accepted = true
                    } else if (offered && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                        expressionInput.complete(expressionInput.candidates[Math.max(0, completionList.currentIndex)])
                        event.accepted = true
                    } else if (offered && event.key === Qt.Key_Escape) {
                        expressionInput.completing = false
                        event.accepted = true
                    } else if (UndoKeys.isUndo(event)) {
                        // Typing not yet taken goes first, then the page's last configEdit.
                        const typed = expressionInput.text !== expressionInput.shown
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                        expressionInput.completing = false
                        if (!typed)
                            configEdit.undo()
                        event.accepted = true
                    } else if (UndoKeys.isRedo(event)) {
                        expressionInput.text = Qt.binding(() => expressionInput.shown)
                        expressionInput.completing = false
                        configEdit.redo()
                        event.accepted = true
                    }
                }

                // The words that complete the one before the cursor, under the cursor.
                Popup {
                    id: completionPopup
                    objectName: "completionPopup"
                    x: expressionInput.cursorRectangle.x
                    y: expressionInput.cursorRectangle.y + expressionInput.cursorRectangle.height + 2
                    width: 240
                    height: Math.min(completionList.contentHeight, 8 * 24) + 2
                    padding: 1
                    modal: false
                    focus: false
                    closePolicy: Popup.NoAutoClose
                    visible: expressionInput.candidates.length > 0
                    background: Rectangle {
                        color: Style.colorBackgroundAlt
                        border.color: Style.colorBorder
                        radius: 2
                    }
                    contentItem: TvListView {
                        id: completionList
                        objectName: "completionList"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: expressionInput.candidates
                        currentIndex: 0
                        // A new list of words starts at its first.
                        onModelChanged: currentIndex = 0
                        ScrollBar.vertical: TvScrollBar { }
                        delegate: ItemDelegate {
                            id: candidate
                            required property string modelData
                            required property int index
                            objectName: "completionWord"
                            width: ListView.view.width
                            height: 24
                            // The style's padding leaves a 24 px row no line of text to show.
                            topPadding: 2
                            bottomPadding: 2
                            leftPadding: 6
                            rightPadding: 6
                            // The box keeps the focus, and with it the word being completed.
                            focusPolicy: Qt.NoFocus
                            highlighted: ListView.isCurrentItem
                            background: Rectangle {
                                color: candidate.highlighted ? Style.colorPrimary
                                                             : candidate.hovered ? Style.colorLayer2 : "transparent"
                            }
                            contentItem: TvText {
                                verticalAlignment: Text.AlignVCenter
                                font.family: "monospace"
                                text: candidate.modelData
                            }
                            onClicked: expressionInput.complete(candidate.modelData)
                        }
                    }
                }
            }
        }
    }
    // The inputs' variables, and "d" and the name for each input with a derivative.
    ExprHighlighter {
        id: highlighter
        textDocument: expressionInput.textDocument
        variableNames: {
            var names = []
            for (var input of inputValues.list) {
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
            var channelOf = editor.compileErrorChannel
            return channelOf(errorIndex.value || 0)
        }
        missing: ""
        format: value => String(value)
    }

    // The result with the inputs that make it.
    ConfigTimePlot {
        objectName: "mathPlot"
        channels: {
            var values = inputValues.list
            return [ output.value || 0 ].concat(values.map(input => input.channelId || 0))
        }
    }
}
