import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The axis setup of a table: per axis its channel, its number of cells (1 to 256) and its
// breakpoints, typed one by one or generated from a start, a step and a maximum. The breakpoints
// are kept in ascending order: those typed are put in order once the keys leave the axis's list
// (or the dialog closes), so that no breakpoint moves while the user types along the list with
// Tab and the next value lands where the keys went. Clearing an axis, or taking its channel away,
// leaves one cell at 0.
Dialog {
    id: setup

    property string path
    property int configType: ConfigurationPresenter.Function
    readonly property int maxCells: 256
    // Closed because another configuration took the one it was opened for.
    readonly property bool documentReplaced: DocumentBound.replaced

    title: qsTr("Configure Axes")
    modal: true
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: 760
    standardButtons: Dialog.Close
    footer: TvDialogButtons { }
    palette.window: Style.colorBackground
    palette.windowText: Style.colorForeground
    palette.button: Style.colorBackgroundAlt
    palette.buttonText: Style.colorForeground

    background: Rectangle {
        color: Style.colorBackground
        border.color: Style.colorBorder
        radius: Style.dimensionControlRadius
    }

    header: TvText {
        padding: 12
        font.pixelSize: Style.fontSizeLargePx
        color: Style.colorForegroundActive
        text: setup.title
    }

    // The dialog's changes are those of its content, as the undo history has them.
    readonly property ConfigEdit edit: ConfigEdit {
        context: setup.contentItem
        configType: setup.configType
    }

    // Resizes one axis, leaving the other as it is.
    function resizeAxis(columns: bool, count: int) {
        const size = columns ? Qt.size(count, -1) : Qt.size(-1, count)
        setup.edit.modify(ConfigurationCommand.TableResize, setup.path, size)
    }

    // Puts an axis in order as part of the last change, the breakpoint that left it out of order:
    // one undo takes both back.
    function sortAxis(columns: bool) {
        setup.edit.continueLastStep()
        setup.edit.modify(columns ? ConfigurationCommand.TableSortColumns
                                  : ConfigurationCommand.TableSortRows, setup.path, null)
        setup.edit.endGesture()
    }

    function clearAxis(columns: bool) {
        setup.resizeAxis(columns, 1)
        setup.setBreakpoint(columns, 0, 0)
    }

    // The Clear button: one step of the undo history, as a generated axis is.
    function clearAxisInOneStep(columns: bool) {
        setup.edit.startGesture()
        setup.clearAxis(columns)
        setup.edit.endGesture()
    }

    function setBreakpoint(columns: bool, index: int, value: real) {
        setup.edit.modify(ConfigurationCommand.Edit,
                          setup.path + (columns ? ".columnHeaders[" : ".rowHeaders[") + index + "]",
                          value)
    }

    // Nothing is generated from numbers that make no axis, and an axis cut short at maxCells
    // says where it ends: the user learns of both.
    function generate(columns: bool, start: real, step: real, maximum: real): bool {
        if (!isFinite(start) || !isFinite(step) || !isFinite(maximum) || !(step > 0)) {
            UserMessage.failure(qsTr("No breakpoints were generated: Start, Step and Maximum must "
                                     + "be numbers and Step must be above 0."))
            return false
        }
        if (maximum < start) {
            UserMessage.failure(qsTr("No breakpoints were generated: Maximum (%1) is below "
                                     + "Start (%2).").arg(maximum).arg(start))
            return false
        }
        var asked = Math.floor((maximum - start) / step + 1e-9) + 1
        var count = Math.min(setup.maxCells, asked)
        if (asked > count)
            UserMessage.failure(qsTr("%1 breakpoints were asked for, but an axis holds at most %2: "
                                     + "the axis ends at %3 instead of %4.")
                                .arg(asked).arg(setup.maxCells)
                                .arg(Number((start + (count - 1) * step).toPrecision(12)))
                                .arg(maximum))
        // One step of the undo history.
        setup.edit.startGesture()
        setup.resizeAxis(columns, count)
        for (var i = 0; i < count; ++i)
            setup.setBreakpoint(columns, i, Number((start + i * step).toPrecision(12)))
        setup.edit.endGesture()
        return true
    }

    contentItem: RowLayout {
        spacing: Style.dimensionSpacing * 6
        Repeater {
            model: [ { columns: true, title: qsTr("Column Axis (X)"), channel: "columnChannelId",
                       headers: "columnHeaders", count: "columnCount" },
                     { columns: false, title: qsTr("Row Axis (Y)"), channel: "rowChannelId",
                       headers: "rowHeaders", count: "rowCount" } ]
            delegate: ColumnLayout {
                id: axis
                readonly property TvTableAxisSetup dialog: setup
                required property var modelData
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Style.dimensionSpacing * 2

                // A breakpoint was typed since the axis was last put in order.
                property bool typedSinceOrdered: false
                // Puts the typed breakpoints in order, in the configuration the dialog was opened
                // for only.
                function putInOrder() {
                    if (!axis.typedSinceOrdered)
                        return
                    axis.typedSinceOrdered = false
                    if (!axis.dialog.documentReplaced)
                        axis.dialog.sortAxis(axis.modelData.columns)
                }

                TvText {
                    color: Style.colorForegroundActive
                    font.bold: true
                    text: axis.modelData.title
                }
                // No channel clears the axis, in the same step.
                ConfigChannelPicker {
                    id: channel
                    objectName: "axisChannel"
                    Layout.fillWidth: true
                    configType: axis.dialog.configType
                    path: axis.dialog.path + "." + axis.modelData.channel
                    editedChangesMore: true
                }
                Connections {
                    target: channel
                    function onEdited(newValue: var) {
                        if (newValue === 0)
                            axis.dialog.clearAxis(axis.modelData.columns)
                    }
                }
                ConfigField {
                    id: count
                    root: Published.config.root
                    path: axis.dialog.path + "." + axis.modelData.count
                }
                RowLayout {
                    TvText { text: qsTr("Cells") }
                    TvSpinBox {
                        objectName: "axisCells"
                        label: qsTr("Cells")
                        from: 1
                        to: axis.dialog.maxCells
                        editable: true
                        value: count.value || 0
                        onValueModified: axis.dialog.resizeAxis(axis.modelData.columns, value)
                    }
                    TvButton {
                        objectName: "clearAxisButton"
                        text: qsTr("Clear")
                        onClicked: axis.dialog.clearAxisInOneStep(axis.modelData.columns)
                    }
                }
                GridLayout {
                    columns: 4
                    TvText { text: qsTr("Start") }
                    TvTextField { id: start; Layout.preferredWidth: 70; text: "0" }
                    TvText { text: qsTr("Step") }
                    TvTextField { id: step; Layout.preferredWidth: 70; text: "1" }
                    TvText { text: qsTr("Maximum") }
                    TvTextField { id: maximum; Layout.preferredWidth: 70; text: "10" }
                    TvButton {
                        objectName: "generateAxis"
                        Layout.columnSpan: 2
                        text: qsTr("Generate")
                        onClicked: axis.dialog.generate(axis.modelData.columns, Number(start.text),
                                                  Number(step.text), Number(maximum.text))
                    }
                }
                TvListView {
                    objectName: "breakpointList"
                    // The keys left the breakpoints, to another control or as the dialog closed;
                    // Tab moving them along the list keeps them in it.
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            axis.putInOrder()
                    }
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    clip: true
                    model: ConfigFieldListModel {
                        root: Published.config.root
                        path: axis.dialog.path + "." + axis.modelData.headers
                    }
                    ScrollBar.vertical: TvScrollBar { }
                    delegate: RowLayout {
                        id: breakpointRow
                        readonly property TvTableAxisSetup dialog: axis.dialog
                        required property int index
                        TvText {
                            Layout.preferredWidth: 30
                            text: (breakpointRow.index + 1) + "."
                        }
                        ConfigNumberField {
                            objectName: "axisBreakpoint"
                            Layout.preferredWidth: 100
                            cell: true
                            configType: breakpointRow.dialog.configType
                            path: breakpointRow.dialog.path + "." + axis.modelData.headers + "[" + breakpointRow.index + "]"
                            onEdited: axis.typedSinceOrdered = true
                        }
                    }
                }
            }
        }
    }
}
