import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.UIComponents
import SortFilterProxyModel
import "ConfigPaths.js" as ConfigPaths

// A repeated message field of the configuration: its elements listed by title beside the editor
// of the selected one, with the list verbs as buttons: add, duplicate, remove, move up and down,
// cut, copy and paste, and the fragment file's export and import where the element type has one.
// A title dragged up or down the list moves its element there.
// Elements of a few plain fields are edited in place instead, one row each ("rows" layout).
// A page changes what it must: the new element's values, the titles, the element editor.
Item {
    id: list

    property string listPath
    property var listInfo: ({})
    property int configType: ConfigurationPresenter.Function

    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root
    readonly property var hints: {
        elementsRevision
        return ConfigSchema.messageHints(list.root, list.listPath)
    }
    readonly property var elementFields: {
        elementsRevision
        var fields = ConfigSchema.fields(list.root, list.listPath + "[0]")
        return fields.map(f => list.fieldOverrides[f.name] ? Object.assign({}, f, list.fieldOverrides[f.name]) : f)
    }
    // Per-field changes of what the schema says of the elements' fields, by field name.
    property var fieldOverrides: ({})
    // Loading a fragment replaces the selected element instead of adding one.
    property bool importReplaces: false
    property int elementsRevision: 0

    // "detail" (list beside the selected element's editor) or "rows" (each element's fields in a
    // row); by default rows for elements of at most six plain fields.
    property string layout: listInfo.layout
                            || (elementFields.length <= 6
                                && elementFields.every(f => !list.isBlockKind(f.kind)) ? "rows" : "detail")
    property string addText: ConfigPaths.text(listInfo.addText) || qsTr("Add")
    property string removeText: ConfigPaths.text(listInfo.removeText) || qsTr("Remove")
    property string exportText: qsTr("Export")
    // The file name the export proposes for the selected element, without its extension.
    property string exportName
    property string importText: qsTr("Import")
    property bool fixedCount: listInfo.fixedCount === true
    // Whether elements are added here (or taken from elsewhere on the page).
    property bool canAdd: !fixedCount
    property int maxCount: listInfo.maxCount !== undefined ? listInfo.maxCount : -1
    // The fragment file kind of the element type; empty for none.
    property string fileKind: hints.file || ""
    property bool canCopy: true
    // Whether titles are dragged to move their elements.
    readonly property bool canReorder: !fixedCount && count > 1

    // The values of a new element: the page's function, or the hint table's.
    property var newElement: function (count) { return list.hints["new"] || {} }
    // The title of an element: the page's function (given a reader of its fields and its row), or
    // the hint table's template.
    property var titleOf: null
    // The editor of the selected element, given `path` and `configType`; the generic one if none.
    property Component detail: null
    property list<string> detailOnly: []
    property list<string> detailExclude: []
    // Shown under each element of the rows layout, given the element's `path`.
    property Component rowFooter: null
    // Called instead of a plain Remove, for pages that clean up what refers to the element.
    property var removeElement: null

    property int currentIndex: -1
    readonly property int count: model.length
    readonly property string currentPath: currentIndex >= 0 && currentIndex < count
                                          ? ConfigPaths.element(listPath, currentIndex) : ""

    // Paste appends to the list instead of inserting after the selected element.
    property bool pasteAtEnd: false
    // What a new, duplicated or pasted element holds beyond what it copies is the presenter's to
    // decide (ConfigRules): the identifiers that tell the elements apart ("identifier", "unique")
    // and the marks one element holds ("exclusive").

    // The titles grouped under a heading per value of this field of the elements (a gauge's
    // "type"): the groups in the order of the values, each in the list's order. The list itself
    // keeps its order.
    property string groupBy: ""
    // A group's heading, given the field's value.
    property var groupTitle: function (value) { return String(value) }
    // Changes as the grouped titles change places, so that what maps rows follows.
    property int groupOrder: 0

    // The title's row among the titles shown, of an element's row in the list, and back.
    function viewRow(sourceRow: int): int {
        list.groupOrder
        return list.groupBy !== "" ? grouped.mapFromSource(sourceRow) : sourceRow
    }
    function sourceRow(viewRow: int): int {
        list.groupOrder
        return list.groupBy !== "" ? grouped.mapToSource(viewRow) : viewRow
    }

    // The least width of an editor: what its fields take at their least. A layout's least width
    // has no change signal of its own: it is read again whenever the width the editor would like
    // changes.
    function leastWidthOf(editor: Item): real {
        if (!editor)
            return 0
        editor.implicitWidth
        return Math.max(0, editor.Layout.minimumWidth)
    }
    readonly property real detailMinimumWidth: list.leastWidthOf(detailLoader.item as Item)
    // The width the titles and the editor take side by side, the editor at its least.
    readonly property real besideWidth: list.paneWidth + (list.paneWidthKey !== "" ? 16 : Style.dimensionSpacing * 3)
                                        + list.detailMinimumWidth
    // Whether the list is too narrow for the titles and the editor side by side.
    readonly property bool narrow: list.width > 0 && list.width < list.besideWidth
    // What `narrow` is once the layout pass that changed it has ended. As a page lays out, the
    // list's width changes more than once in one pass (at first it is the list's least), and a
    // grid whose columns change in the middle of its own pass leaves its cells where they stood.
    property bool narrowLaidOut: false
    function layOutNarrow() {
        list.narrowLaidOut = list.narrow
    }
    onNarrowChanged: Qt.callLater(list.layOutNarrow)
    // The detail layout with the selected element's editor under the titles instead of beside
    // them, where the list is too narrow for both side by side.
    property bool stacked: list.narrowLaidOut
    // The list gives way down to its editor's least width, which stands under the titles there.
    Layout.minimumWidth: list.layout === "detail" ? list.detailMinimumWidth : 0
    // The height of the titles pane when stacked: it scrolls beyond.
    property real stackedTitlesHeight: 160

    // The settings key under which the width of the titles pane is kept; with one, the user can
    // drag the pane wider or narrower.
    property string paneWidthKey
    property real paneWidth: 240
    readonly property real paneMinimumWidth: 120

    function setPaneWidth(width: real) {
        list.paneWidth = Math.max(list.paneMinimumWidth,
                                  Math.min(width, Math.max(list.paneMinimumWidth, list.width - 200)))
    }
    function keepPaneWidth() {
        if (list.paneWidthKey !== "")
            Published.settingsPresenter.write(list.paneWidthKey, list.paneWidth)
    }
    function restorePaneWidth() {
        if (list.paneWidthKey === "")
            return
        var kept = Published.settingsPresenter.read(list.paneWidthKey)
        if (kept !== undefined && !isNaN(Number(kept)))
            list.paneWidth = Math.max(list.paneMinimumWidth, Number(kept))
    }
    Component.onCompleted: list.restorePaneWidth()

    signal added(int index)
    signal pasted(int index)

    // A field whose control edits more than one value cannot be a cell of a row.
    function isBlockKind(kind: string): bool {
        const row = ConfigSchema.fieldKind(kind)
        return row.control !== "" && !row.oneValue
    }

    ConfigEdit {
        id: configEdit
        configType: list.configType
    }

    // Whatever a verb of the list changes, with what the page does after it, is one step of the
    // page's undo history.
    function add() {
        configEdit.startGesture()
        var before = list.count
        configEdit.modify(ConfigurationCommand.Append, list.listPath, list.newElement(before))
        if (list.count > before) {
            // Lists of the new element that the display cannot use empty start with entries.
            var lists = list.hints.newLists || {}
            for (var name in lists) {
                var path = ConfigPaths.element(list.listPath, before) + "." + name
                for (var i = 0; i < lists[name].length; ++i)
                    configEdit.modify(ConfigurationCommand.Append, path, lists[name][i])
            }
            list.currentIndex = list.count - 1
            list.added(list.currentIndex)
        }
        configEdit.endGesture()
    }

    function duplicate() {
        if (list.currentIndex < 0)
            return
        configEdit.startGesture()
        const before = list.count
        configEdit.modify(ConfigurationCommand.Duplicate, list.currentPath, {})
        if (list.count > before)
            list.currentIndex = list.count - 1
        configEdit.endGesture()
    }

    function remove() {
        if (list.currentIndex < 0)
            return
        const index = list.currentIndex
        configEdit.startGesture()
        if (list.removeElement)
            list.removeElement(index)
        else
            configEdit.modify(ConfigurationCommand.Remove, ConfigPaths.element(list.listPath, index))
        configEdit.endGesture()
        list.currentIndex = Math.min(index, list.count - 1)
    }

    function move(step: int) {
        list.moveTo(list.currentIndex, list.currentIndex + step)
    }

    // One move of one element, wherever it lands: a single step of the page's undo history.
    function moveTo(from: int, to: int) {
        if (from < 0 || from >= list.count || to < 0 || to >= list.count || from === to)
            return
        configEdit.modify(ConfigurationCommand.Move, ConfigPaths.element(list.listPath, from), to)
        list.currentIndex = to
    }

    function copy() {
        if (list.currentIndex >= 0)
            configEdit.modify(ConfigurationCommand.Copy, list.currentPath)
    }

    // Cut is a copy, then a remove.
    function cut() {
        if (list.currentIndex < 0)
            return
        list.copy()
        list.remove()
    }

    function paste() {
        configEdit.startGesture()
        var before = list.count
        var at = list.pasteAtEnd ? -1 : list.currentIndex
        configEdit.modify(ConfigurationCommand.Paste, at >= 0 ? list.currentPath : list.listPath)
        if (list.count > before) {
            list.currentIndex = at >= 0 ? at + 1 : list.count - 1
            list.pasted(list.currentIndex)
        }
        configEdit.endGesture()
    }

    function titleFor(read, row) {
        const titleOf = list.titleOf
        if (titleOf)
            return titleOf(read, row)
        const template = list.hints.title
        if (!template)
            return qsTr("Item %1").arg(row + 1)
        return ConfigPaths.title(ConfigPaths.text(template), {
            read: read,
            row: row,
            catalogue: Published.channelManager,
            elementName: (field, value) => list.elementName(field, value)
        })
    }

    // The name of the element that a picker field of an element names by its number, in the list
    // and by the key that the field's hints give ("indexList", "indexKey"; no key: by position).
    function elementName(fieldName, value) {
        const info = list.elementFields.find(field => field.name === fieldName) || {}
        const name = info.indexList ? configEdit.elementName(info.indexList, info.indexKey || "", value)
                                    : ""
        return name || qsTr("None")
    }

    implicitWidth: 640
    implicitHeight: layout === "rows" ? rowsView.implicitHeight + tools.implicitHeight + 8
                    : stacked ? tools.implicitHeight + list.stackedTitlesHeight + detailLoader.implicitHeight
                                + Style.dimensionSpacing * 6 + 8
                    : Math.max(320, detailLoader.implicitHeight + tools.implicitHeight + 8)

    // The elements that hold values the display cannot use: their titles show in the error colour.
    // A page that checks a section holding the list has found them already; a list on no such
    // page checks its own elements.
    readonly property TvPage coveringPage: {
        for (var item = list.parent; item; item = item.parent) {
            const page = item as TvPage
            if (page) {
                const covered = page.root === list.root && page.sections.some(section =>
                        list.listPath === section || list.listPath.startsWith(section + ".")
                        || list.listPath.startsWith(section + "["))
                return covered ? page : null
            }
        }
        return null
    }
    ConfigProblemModel {
        id: ownProblems
        root: list.layout === "detail" && !list.coveringPage ? list.root : null
        sections: [ list.listPath ]
    }
    readonly property ConfigProblemModel elementProblems:
            list.coveringPage ? list.coveringPage.problems : ownProblems

    function holdsProblem(index: int): bool {
        return list.layout === "detail" && list.elementProblems.revision >= 0
                && list.elementProblems.holdsUnder(ConfigPaths.element(list.listPath, index))
    }

    Connections {
        target: list.root
        function onMessageChanged() { list.elementsRevision++ }
    }

    ConfigListModel {
        id: model
        objectName: "listModel"
        root: list.root
        path: list.listPath
        onLengthChanged: {
            if (list.currentIndex >= model.length)
                list.currentIndex = model.length - 1
            else if (list.currentIndex < 0 && model.length > 0 && list.layout === "detail")
                list.currentIndex = 0
        }
        Component.onCompleted: if (length > 0 && list.layout === "detail") list.currentIndex = 0
    }

    SortFilterProxyModel {
        id: grouped
        sourceModel: list.groupBy !== "" ? model : null
        sortRoleName: list.groupBy
    }
    Connections {
        target: grouped
        function onLayoutChanged() { list.groupOrder++ }
        function onRowsInserted() { list.groupOrder++ }
        function onRowsRemoved() { list.groupOrder++ }
        function onRowsMoved() { list.groupOrder++ }
        function onModelReset() { list.groupOrder++ }
    }

    FragmentFileDialog {
        id: exportDialog
        context: list
        kind: list.fileKind !== "" ? list.fileKind : "alarm"
        saving: true
        path: list.currentPath
    }

    FragmentFileDialog {
        id: importDialog
        context: list
        kind: list.fileKind !== "" ? list.fileKind : "alarm"
        saving: false
        path: list.importReplaces ? list.currentPath : list.listPath
        // A refused file adds nothing: the selection stays where it was.
        property int countBefore: 0
        onAccepted: if (!list.importReplaces && list.count > countBefore) list.currentIndex = list.count - 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        Flow {
            id: tools
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing

            TvButton {
                objectName: "addButton"
                visible: list.canAdd
                enabled: list.maxCount < 0 || list.count < list.maxCount
                text: list.addText
                onClicked: list.add()
                ToolTip.visible: hovered && !enabled && list.listInfo.maxTip !== undefined
                ToolTip.text: ConfigPaths.text(list.listInfo.maxTip)
            }
            TvButton {
                objectName: "duplicateButton"
                visible: list.canAdd
                enabled: list.currentIndex >= 0 && (list.maxCount < 0 || list.count < list.maxCount)
                text: qsTr("Duplicate")
                onClicked: list.duplicate()
            }
            TvButton {
                objectName: "removeButton"
                visible: !list.fixedCount
                enabled: list.currentIndex >= 0
                text: list.removeText
                onClicked: list.remove()
            }
            TvButton {
                objectName: "moveUpButton"
                visible: !list.fixedCount
                enabled: list.currentIndex > 0
                text: qsTr("Up")
                onClicked: list.move(-1)
            }
            TvButton {
                objectName: "moveDownButton"
                visible: !list.fixedCount
                enabled: list.currentIndex >= 0 && list.currentIndex < list.count - 1
                text: qsTr("Down")
                onClicked: list.move(1)
            }
            TvButton {
                objectName: "cutButton"
                visible: list.canCopy && !list.fixedCount
                enabled: list.currentIndex >= 0
                text: qsTr("Cut")
                onClicked: list.cut()
            }
            TvButton {
                objectName: "copyButton"
                visible: list.canCopy
                enabled: list.currentIndex >= 0
                text: qsTr("Copy")
                onClicked: list.copy()
            }
            TvButton {
                objectName: "pasteButton"
                visible: list.canCopy && list.canAdd
                enabled: list.maxCount < 0 || list.count < list.maxCount
                text: qsTr("Paste")
                onClicked: list.paste()
            }
            TvButton {
                objectName: "exportButton"
                visible: list.fileKind !== ""
                enabled: list.currentIndex >= 0
                text: list.exportText
                onClicked: {
                    exportDialog.proposedName = list.exportName
                    exportDialog.start()
                }
            }
            TvButton {
                objectName: "importButton"
                visible: list.fileKind !== "" && (list.canAdd || list.importReplaces)
                enabled: !list.importReplaces || list.currentIndex >= 0
                text: list.importText
                onClicked: {
                    importDialog.countBefore = list.count
                    importDialog.open()
                }
            }
        }

        // The rows layout: each element's fields in place.
        Column {
            id: rowsView
            objectName: "listRows"
            visible: list.layout === "rows"
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing

            TvText {
                visible: list.count === 0
                color: Style.colorForegroundDisabled
                text: qsTr("None")
            }

            Repeater {
                model: list.layout === "rows" ? model : null
                delegate: Rectangle {
                    id: rowItem
                    required property int index
                    required property string path
                    // A note under a field lies over the rows after it.
                    z: list.count - index
                    width: rowsView.width
                    implicitHeight: rowFields.implicitHeight + 6
                                    + (footer.shown ? footer.shown.implicitHeight + 2 : 0)
                    height: implicitHeight
                    radius: Style.dimensionControlRadius
                    // Banded, so that elements whose fields wrap onto several lines stay apart.
                    color: list.currentIndex === index ? Style.colorLayer2
                                                       : index % 2 === 1 ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
                    border.color: list.currentIndex === index ? Style.colorBorder : "transparent"

                    TapHandler { onTapped: list.currentIndex = rowItem.index }

                    // The keys in one of the row's fields choose its element, as a click does.
                    FocusScope {
                        anchors.fill: parent
                        onActiveFocusChanged: {
                            if (activeFocus)
                                list.currentIndex = rowItem.index
                        }

                        Flow {
                            id: rowFields
                            x: 4
                            y: 3
                            width: parent.width - 8
                            spacing: Style.dimensionSpacing * 3
                            Repeater {
                                model: (list.detailOnly.length > 0
                                        ? list.detailOnly.map(name => list.elementFields.find(f => f.name === name))
                                                          .filter(f => f !== undefined)
                                        : list.elementFields).filter(f => list.detailExclude.indexOf(f.name) < 0)
                                delegate: RowLayout {
                                    id: fieldRow
                                    required property var modelData
                                    required property int index
                                    z: 100 - index
                                    readonly property var info: Object.assign({}, modelData, {
                                        path: rowItem.path + "." + modelData.name })
                                    spacing: Style.dimensionSpacing
                                    visible: rowRule.holds
                                    ConfigCondition {
                                        id: rowRule
                                        root: list.root
                                        messagePath: rowItem.path
                                        condition: fieldRow.modelData.when
                                    }
                                    TvText { text: ConfigPaths.text(fieldRow.modelData.label) }
                                    ConfigFieldEditor {
                                        objectName: "rowField_" + fieldRow.modelData.name
                                        // The next field of the row sits right of this one; the
                                        // note under it may start where the row does, so that a
                                        // narrow field (a tick box) still has room for its words.
                                        notePlace: "below"
                                        noteIndent: fieldRow.x + x
                                        // The rows are a table: typing after a click replaces a value.
                                        cell: true
                                        Layout.preferredWidth: item ? Math.min((item as Item).implicitWidth, 240) : 100
                                        wanted: rowRule.holds
                                        configType: list.configType
                                        fieldInfo: fieldRow.info
                                    }
                                }
                            }
                        }

                        Loader {
                            id: footer
                            x: 4
                            y: rowFields.y + rowFields.implicitHeight + 2
                            width: parent.width - 8
                            active: list.rowFooter !== null
                            sourceComponent: list.rowFooter
                            // The footer while it shows.
                            readonly property Item shown: item && (item as Item).visible ? item as Item : null
                            onLoaded: item.path = Qt.binding(() => rowItem.path)
                        }
                    }
                }
            }
        }

        // The detail layout: titles on the left, the selected element on the right (or under
        // them, stacked).
        GridLayout {
            visible: list.layout === "detail"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: list.stacked ? 1 : 3
            columnSpacing: list.paneWidthKey !== "" ? 0 : Style.dimensionSpacing * 3
            rowSpacing: Style.dimensionSpacing * 2

            Rectangle {
                objectName: "titlesPane"
                Layout.preferredWidth: list.stacked ? -1 : list.paneWidth
                Layout.fillWidth: list.stacked
                Layout.fillHeight: !list.stacked
                Layout.preferredHeight: list.stacked ? list.stackedTitlesHeight : -1
                Layout.minimumHeight: list.stacked ? list.stackedTitlesHeight : 200
                Layout.alignment: Qt.AlignTop
                radius: Style.dimensionControlRadius
                color: Style.colorBackgroundAlt
                // The titles have the keys: Up and Down choose the element.
                border.width: titles.activeFocus ? 2 : 1
                border.color: titles.activeFocus ? Style.colorFocusHint : Style.colorBorder

                TvText {
                    objectName: "emptyList"
                    visible: list.count === 0
                    anchors.centerIn: parent
                    color: Style.colorForegroundDisabled
                    text: list.fixedCount ? qsTr("The display has none.") : qsTr("None")
                }

                TvListView {
                    id: titles
                    objectName: "elementList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: list.layout !== "detail" ? null : list.groupBy !== "" ? grouped : model
                    currentIndex: list.viewRow(list.currentIndex)
                    section.property: list.groupBy
                    section.delegate: list.groupBy !== "" ? groupHeading : null
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: TvScrollBar { }
                    keyNavigationEnabled: true
                    // One stop of Tab for the whole list; the titles are no stops of their own.
                    // Titles that have the keys stay a stop while another element of the list
                    // around them shows one with none.
                    activeFocusOnTab: list.count > 0 || titles.activeFocus
                    // While a title is dragged: the row it came from and the row it would land on.
                    property int dragFrom: -1
                    property int dragTo: -1

                    delegate: ItemDelegate {
                        id: entry
                        required property int index
                        required property var model
                        // The element's row in the list; `index` is the title's row as shown.
                        readonly property int row: list.groupBy !== "" ? ConfigPaths.lastIndex(entry.model.path)
                                                                     : index
                        width: ListView.view.width
                        // A long title takes a second line rather than being cut short.
                        implicitHeight: Math.max(26, implicitContentHeight + topPadding + bottomPadding)
                        topPadding: 2
                        bottomPadding: 2
                        leftPadding: 6
                        rightPadding: 6
                        highlighted: list.currentIndex === row
                        focusPolicy: Qt.NoFocus
                        opacity: titles.dragFrom === index ? 0.6 : 1
                        background: Rectangle {
                            color: entry.highlighted ? Style.colorPrimary
                                                     : entry.hovered ? Style.colorLayer2 : "transparent"
                            radius: 2
                        }
                        contentItem: TvText {
                            objectName: "elementTitle"
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            color: !entry.highlighted && list.holdsProblem(entry.row)
                                   ? Style.colorError : Style.colorForegroundActive
                            text: list.titleFor(name => entry.model[name], entry.row)
                        }
                        // A press on a title takes what is still being typed in a field of the
                        // editor, as leaving the field takes it, before the click shows another
                        // element there: the titles take no keys on a click, and would leave them
                        // in the field, which would show the other element with the typing
                        // dropped. The titles take the keys then, as Tab gives them.
                        function leaveTyping() {
                            const typing = entry.Window.activeFocusItem
                            if ((typing as TextInput) !== null || (typing as TextEdit) !== null)
                                entry.ListView.view.forceActiveFocus(Qt.MouseFocusReason)
                        }
                        onPressed: entry.leaveTyping()
                        onClicked: list.currentIndex = row

                        // Where a dragged title would land: a bar above or below this row.
                        Rectangle {
                            visible: titles.dragTo === entry.index && titles.dragFrom !== entry.index
                            width: parent.width
                            height: 2
                            y: titles.dragTo > titles.dragFrom ? parent.height - height : 0
                            color: Style.colorFocusHint
                        }

                        // A press that moves up or down the list drags the title; one that
                        // does not is a click. The list may not take the drag for a scroll.
                        MouseArea {
                            id: dragArea
                            objectName: "titleDragArea"
                            anchors.fill: parent
                            enabled: list.canReorder
                            preventStealing: true
                            property real pressY: 0
                            onPressedChanged: if (dragArea.pressed) entry.leaveTyping()
                            onPressed: (mouse) => {
                                pressY = mouse.y
                                titles.dragFrom = -1
                                titles.dragTo = -1
                            }
                            onPositionChanged: (mouse) => {
                                if (titles.dragFrom < 0) {
                                    if (Math.abs(mouse.y - pressY) < Qt.styleHints.startDragDistance)
                                        return
                                    titles.dragFrom = entry.index
                                    list.currentIndex = entry.row
                                }
                                const y = mapToItem(titles.contentItem, mouse.x, mouse.y).y
                                // Headings between the groups make the rows' places uneven.
                                const at = list.groupBy !== "" ? titles.indexAt(titles.width / 2, y) : -1
                                titles.dragTo = at >= 0 ? at
                                                        : Math.max(0, Math.min(list.count - 1,
                                                                               Math.floor(y / entry.height)))
                            }
                            onReleased: {
                                var from = titles.dragFrom
                                var to = titles.dragTo
                                titles.dragFrom = -1
                                titles.dragTo = -1
                                if (from < 0)
                                    list.currentIndex = entry.row
                                else
                                    list.moveTo(list.sourceRow(from), list.sourceRow(to))
                            }
                            onCanceled: {
                                titles.dragFrom = -1
                                titles.dragTo = -1
                            }
                        }
                    }
                    // Up and down the titles as shown.
                    Keys.onUpPressed: {
                        var at = list.viewRow(list.currentIndex)
                        if (at > 0)
                            list.currentIndex = list.sourceRow(at - 1)
                    }
                    Keys.onDownPressed: {
                        var at = list.viewRow(list.currentIndex)
                        if (at < list.count - 1)
                            list.currentIndex = list.sourceRow(at + 1)
                    }
                    Keys.onPressed: (event) => {
                        if (event.matches(StandardKey.Copy)) {
                            list.copy()
                            event.accepted = true
                        } else if (event.matches(StandardKey.Cut) && !list.fixedCount) {
                            list.cut()
                            event.accepted = true
                        } else if (event.matches(StandardKey.Paste)) {
                            list.paste()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Insert && !list.fixedCount) {
                            list.add()
                            event.accepted = true
                        }
                    }
                }
            }

            // Drags the titles pane wider or narrower; the width is kept once the drag ends.
            MouseArea {
                id: paneHandle
                objectName: "paneHandle"
                visible: list.paneWidthKey !== "" && !list.stacked
                Layout.preferredWidth: 16
                Layout.fillHeight: true
                cursorShape: Qt.SplitHCursor
                hoverEnabled: true
                preventStealing: true
                property real pressX
                property real pressWidth
                onPressed: (mouse) => {
                    pressX = mapToItem(list, mouse.x, 0).x
                    pressWidth = list.paneWidth
                }
                onPositionChanged: (mouse) => {
                    if (pressed)
                        list.setPaneWidth(pressWidth + mapToItem(list, mouse.x, 0).x - pressX)
                }
                onReleased: list.keepPaneWidth()

                Rectangle {
                    anchors.centerIn: parent
                    width: 2
                    height: 40
                    radius: 1
                    color: paneHandle.pressed || paneHandle.containsMouse ? Style.colorFocusHint
                                                                          : Style.colorBorder
                }
            }

            Loader {
                id: detailLoader
                objectName: "elementEditor"
                Layout.fillWidth: true
                Layout.minimumWidth: list.detailMinimumWidth
                // As tall as the editor wants: stretched to the list's height, a layout would
                // spread its rows apart.
                Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
                Layout.alignment: Qt.AlignTop
                active: list.layout === "detail" && list.currentPath !== ""
                sourceComponent: list.detail ? list.detail : genericDetail
            }
        }
    }

    Component {
        id: groupHeading
        TvText {
            required property string section
            objectName: "groupTitle"
            width: titles.width
            leftPadding: 6
            topPadding: 6
            bottomPadding: 2
            font.bold: true
            color: Style.colorForegroundDisabled
            text: list.groupTitle(Number(section))
        }
    }

    Component {
        id: genericDetail
        ConfigMessageEditor {
            path: list.currentPath
            configType: list.configType
            only: list.detailOnly
            exclude: list.detailExclude
            overrides: list.fieldOverrides
        }
    }
}
