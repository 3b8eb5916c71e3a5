import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ColorPicker
import Tavrel
import Tavrel.Dialogs
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// The editor of one table of the configuration (an api.Table at `path`): its cells in a grid
// coloured by value, the column axis above and the row axis beside it, the axis setup, and the
// table's fragment file. A table whose axes have no channel says so and offers the setup. The
// cell that holds the axis channels' live values is marked. Beside the cells the table can be
// shown as a 3-D surface with the live operating point on it: clicks there select cells, and a
// press held on a cell drags its value, one undo step per drag.
ColumnLayout {
    id: table

    property string path
    property int configType: ConfigurationPresenter.Function
    // Decimal places of the cells, such as the output channel's.
    property int decimals: 2
    readonly property ConfigRoot root: Published.config.root
    // Whether the surface is shown beside the cells.
    property bool surfaceShown: true
    // The selected cells: the first column and row and one past the last, -1 with nothing selected.
    property int selX1: -1
    property int selY1: -1
    property int selX2: -1
    property int selY2: -1

    function select(column1: int, row1: int, column2: int, row2: int) {
        selX1 = column1
        selY1 = row1
        selX2 = column2 + 1
        selY2 = row2 + 1
    }

    function setCell(row: int, column: int, value: real) {
        configEdit.modify(ConfigurationCommand.Edit, table.path + ".rows[" + row + "].columns[" + column + "]",
                    value)
    }

    ConfigEdit {
        id: configEdit
        configType: table.configType
    }

    spacing: Style.dimensionSpacing * 2

    ConfigTableModel {
        id: cells
        objectName: "tableModel"
        root: table.root
        path: table.path
    }

    // The live values of the axis channels, to mark the cell that holds them.
    RealtimeChannelValueModel {
        id: columnLive
        realTimeDataSource: Published.realtimeChannelData
        channelId: cells.columnChannelId
    }
    RealtimeChannelValueModel {
        id: rowLive
        realTimeDataSource: Published.realtimeChannelData
        channelId: cells.rowChannelId
    }
    // The axis channels' names, the captions of the surface.
    QtObject {
        id: axisNames
        property string column
        property string row
        ChannelProperty on column { channelId: cells.columnChannelId }
        ChannelProperty on row { channelId: cells.rowChannelId }
    }

    // A value in fixed notation; one too large for it (from a file) in the number's own form.
    function fixedText(value: var, decimals: int): string {
        const number = Number(value)
        return Math.abs(number) < 1e21 ? number.toFixed(decimals) : String(number)
    }

    // The header intervals that hold the axis channels' live values.
    readonly property int liveColumn: cells.columnChannelId !== 0 && columnLive.valid && grid.columns > 0
                                      ? cells.breakpointAt(Qt.Horizontal, Number(columnLive.value)) : -1
    readonly property int liveRow: cells.rowChannelId !== 0 && rowLive.valid && grid.rows > 0
                                   ? cells.breakpointAt(Qt.Vertical, Number(rowLive.value)) : -1

    FragmentFileDialog {
        id: saveTable
        context: table
        kind: "table"
        path: table.path
        saving: true
    }
    FragmentFileDialog {
        id: loadTable
        context: table
        kind: "table"
        path: table.path
        saving: false
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvButton {
            objectName: "configureAxesButton"
            text: qsTr("Configure Axes")
            onClicked: axisSetup.active = true
        }
        TvFontIconButton {
            objectName: "loadTableButton"
            glyph: FontIcons.folder_open
            toolTipText: qsTr("Load Table Configuration")
            onClicked: loadTable.open()
        }
        TvFontIconButton {
            objectName: "saveTableButton"
            glyph: FontIcons.save
            toolTipText: qsTr("Save Table Configuration")
            onClicked: saveTable.open()
        }
        TvButton {
            objectName: "surfaceToggle"
            text: table.surfaceShown ? qsTr("Hide 3D View") : qsTr("Show 3D View")
            onClicked: table.surfaceShown = !table.surfaceShown
        }
        TvText {
            Layout.leftMargin: Style.dimensionSpacing * 4
            color: Style.colorForegroundDisabled
            text: qsTr("%1 × %2").arg(grid.columns).arg(grid.rows)
        }
    }

    TvText {
        objectName: "axesNotConfigured"
        visible: cells.columnChannelId === 0 && cells.rowChannelId === 0
        color: Style.colorWarning
        text: qsTr("Axes Not Configured")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Style.dimensionSpacing * 2

        // On a narrow page the cells and the surface give way together: the cells keep room for
        // their row axis and two columns, the surface for a view of it.
        GridLayout {
            columns: 2
            rowSpacing: 0
            columnSpacing: 0
            Layout.fillWidth: true
            Layout.minimumWidth: 70 + 2 * 70
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: Math.min(grid.contentHeight + 30, 420)

            Item { Layout.preferredWidth: 70; Layout.preferredHeight: 26 }
            HorizontalHeaderView {
                id: columnHeader
                objectName: "columnAxis"
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                syncView: grid
                clip: true
                delegate: Rectangle {
                    id: columnCell
                    readonly property TvTableEdit editor: table
                    required property var display
                    required property int index
                    implicitWidth: 70
                    implicitHeight: 26
                    color: index === columnCell.editor.liveColumn ? Style.colorPrimary : Style.colorLayer2
                    border.color: Style.colorBorder
                    TvText {
                        anchors.centerIn: parent
                        color: Style.colorForegroundActive
                        text: columnCell.editor.fixedText(parent.display, 2)
                    }
                }
            }
            VerticalHeaderView {
                id: rowHeader
                objectName: "rowAxis"
                Layout.preferredWidth: 70
                Layout.fillHeight: true
                syncView: grid
                clip: true
                delegate: Rectangle {
                    id: rowCell
                    readonly property TvTableEdit editor: table
                    required property var display
                    required property int index
                    implicitWidth: 70
                    implicitHeight: 26
                    color: index === rowCell.editor.liveRow ? Style.colorPrimary : Style.colorLayer2
                    border.color: Style.colorBorder
                    TvText {
                        anchors.centerIn: parent
                        color: Style.colorForegroundActive
                        text: rowCell.editor.fixedText(parent.display, 2)
                    }
                }
            }
            TableView {
                id: grid
                objectName: "tableCells"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: cells
                // A cell that holds the keys is never put aside undrawn to be used again for
                // another cell: made anew, the window gives the keys to the cell in its place.
                reuseItems: false
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.horizontal: TvScrollBar { }
                ScrollBar.vertical: TvScrollBar { }
                delegate: Rectangle {
                    id: cell
                    readonly property TvTableEdit editor: table
                    required property var display
                    required property var cellColors
                    required property int row
                    required property int column
                    readonly property bool live: (cell.editor.liveColumn < 0 || column === cell.editor.liveColumn)
                                                 && (cell.editor.liveRow < 0 || row === cell.editor.liveRow)
                                                 && (cell.editor.liveColumn >= 0 || cell.editor.liveRow >= 0)
                    readonly property bool selected: column >= cell.editor.selX1 && column < cell.editor.selX2
                                                     && row >= cell.editor.selY1 && row < cell.editor.selY2
                    implicitWidth: 70
                    implicitHeight: 26
                    color: cellColors ? cellColors[0] : "transparent"
                    border.width: live || selected || input.activeFocus ? 2 : 1
                    border.color: live ? "white" : input.activeFocus ? Style.colorFocusHint
                                                                     : selected ? Style.colorPrimary : Style.colorBorder
                    // Its note lies over the cells below it.
                    z: cellNumbers.refusal !== "" ? 1 : 0

                    // A key no number holds, refused as it is typed; beside the input, which
                    // clips what it holds.
                    TvNote {
                        objectName: "configNote"
                        below: true
                        y: parent.height + 2
                        width: Math.min(implicitWidth, 320)
                        text: cellNumbers.refusal
                    }

                    TextInput {
                        id: input
                        objectName: "tableCellInput"
                        anchors.fill: parent
                        anchors.margins: 3
                        horizontalAlignment: TextInput.AlignHCenter
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: Style.fontSizeNormalPx
                        color: cell.cellColors ? cell.cellColors[1] : "white"
                        selectByMouse: true
                        clip: true
                        // Tab goes from cell to cell, as in a spreadsheet.
                        activeFocusOnTab: true
                        // The cell being edited is the selection, so the surface shows where it is.
                        // Its text is selected as a whole, so that typing replaces the value as in
                        // a spreadsheet.
                        TypingReplaces.enabled: true
                        onActiveFocusChanged: {
                            if (input.activeFocus)
                                cell.editor.select(cell.column, cell.row, cell.column, cell.row)
                        }
                        readonly property string shown: cell.display === undefined ? ""
                                                        : cell.editor.fixedText(cell.display, cell.editor.decimals)
                        text: shown
                        validator: TextFieldDoubleValidator {
                            id: cellNumbers
                            label: qsTr("Cell %1, %2").arg(cell.column + 1).arg(cell.row + 1)
                        }
                        onEditingFinished: {
                            var number = cellNumbers.number(text)
                            // A number that reads as the cell's value, at the places shown, leaves
                            // the cell as it is.
                            if (!isNaN(number) && (cell.display === undefined
                                    || !ConfigSchema.sameNumber(number, Number(cell.display), cell.editor.decimals)))
                                cell.editor.setCell(cell.row, cell.column, number)
                            text = Qt.binding(() => input.shown)
                        }
                        Keys.onPressed: (event) => {
                            if (UndoKeys.isUndo(event)) {
                                // Typing not yet taken goes first, then the page's last configEdit.
                                const typed = input.text !== input.shown
                                input.text = Qt.binding(() => input.shown)
                                if (!typed)
                                    configEdit.undo()
                                event.accepted = true
                            } else if (UndoKeys.isRedo(event)) {
                                input.text = Qt.binding(() => input.shown)
                                configEdit.redo()
                                event.accepted = true
                            }
                        }
                    }
                }
            }
        }

        // The table as a surface: columns across, rows in depth, values as height. Drag to turn
        // it, right-drag or the wheel to zoom, click or shift-click to select, and press and hold
        // on a cell, then drag up or down, to change its value.
        Rectangle {
            objectName: "surfacePane"
            visible: table.surfaceShown
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 460
            Layout.minimumWidth: 160
            Layout.preferredHeight: 360
            color: Style.colorPlotBackground
            border.color: Style.colorBorder

            TableSurfacePlot {
                id: surface
                objectName: "tableSurface"
                anchors.fill: parent
                anchors.margins: 1
                model: cells
                captionX: cells.columnChannelId !== 0 ? axisNames.column : ""
                captionY: cells.rowChannelId !== 0 ? axisNames.row : ""
                selX1: table.selX1
                selY1: table.selY1
                selX2: table.selX2
                selY2: table.selY2
                activeX: cells.columnChannelId !== 0 && columnLive.valid ? Number(columnLive.value) : NaN
                activeY: cells.rowChannelId !== 0 && rowLive.valid ? Number(rowLive.value) : NaN

                onCellValueDragFinished: configEdit.endGesture()
            }
            Connections {
                target: surface
                function onCellClicked(column: int, row: int) {
                    table.select(column, row, column, row)
                }
                function onCellRangeClicked(column1: int, row1: int, column2: int, row2: int) {
                    table.select(column1, row1, column2, row2)
                }
                function onCellValueDragStarted(column: int, row: int) {
                    table.select(column, row, column, row)
                    configEdit.startGesture()
                }
                function onCellValueDragged(column: int, row: int, delta: real) {
                    // A cell of a table that shrank during the drag is not there to write.
                    if (row >= cells.rowCount() || column >= cells.columnCount())
                        return
                    table.setCell(row, column, Number(cells.data(cells.index(row, column))) + delta)
                }
            }

            // A table without cells draws nothing: the pane says why rather than stand empty.
            TvText {
                objectName: "emptySurfaceHint"
                anchors.centerIn: parent
                width: parent.width - 40
                visible: grid.rows === 0 || grid.columns === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Style.colorForegroundDisabled
                text: qsTr("The table has no cells yet. Configure Axes gives it its rows and columns.")
            }
        }
    }

    // The setup is made when it is asked for.
    Loader {
        id: axisSetup
        objectName: "axisSetup"
        active: false
        sourceComponent: TvTableAxisSetup {
            path: table.path
            configType: table.configType
            DocumentBound.type: table.configType
            Component.onCompleted: open()
            onClosed: axisSetup.active = false
        }
    }
}
