import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A repeated message field shown as tabs, one per element titled by its name, with buttons to
// add one, remove the selected one and move it one place left or right; the page's `content`
// edits the selected element (`currentPath`).
ColumnLayout {
    id: tabbed

    property string listPath
    property int configType: ConfigurationPresenter.Function
    property string addText: qsTr("Add")
    property string removeText: qsTr("Remove")
    property var newElement: function (count) { return ({}) }
    // Called instead of a plain Remove, for pages that clean up what refers to the element.
    property var removeElement: null
    property var titleOf: (read, row) => read("name") || qsTr("Unnamed")
    property Component content
    default property alias tools: extraTools.data

    property int currentIndex: count > 0 ? 0 : -1
    readonly property int count: model.length
    readonly property string currentPath: currentIndex >= 0 && currentIndex < count
                                          ? ConfigPaths.element(listPath, currentIndex) : ""
    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root

    signal added(int index)

    spacing: Style.dimensionSpacing * 2

    // An element added with what the page adds to it, or removed with what the page removes
    // with it, is one step of the page's undo history.
    function add() {
        tabbed.append(tabbed.newElement(tabbed.count))
    }

    function append(element: var) {
        const before = tabbed.count
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Append, tabbed.listPath, element)
        if (tabbed.count > before) {
            tabbed.currentIndex = tabbed.count - 1
            tabbed.added(tabbed.currentIndex)
        }
        configEdit.endGesture()
    }

    function remove() {
        const index = tabbed.currentIndex
        if (index < 0)
            return
        configEdit.startGesture()
        tabbed.removeAt(index)
        configEdit.endGesture()
        tabbed.currentIndex = Math.min(index, tabbed.count - 1)
    }

    function removeAt(index: int) {
        if (!tabbed.removeElement) {
            configEdit.modify(ConfigurationCommand.Remove, ConfigPaths.element(tabbed.listPath, index))
            return
        }
        tabbed.removeElement(index)
    }

    function move(step: int) {
        const to = tabbed.currentIndex + step
        if (tabbed.currentIndex < 0 || to < 0 || to >= tabbed.count)
            return
        configEdit.modify(ConfigurationCommand.Move, tabbed.currentPath, to)
        tabbed.currentIndex = to
    }

    ConfigEdit {
        id: configEdit
        configType: tabbed.configType
    }

    ConfigListModel {
        id: model
        root: tabbed.root
        path: tabbed.listPath
        onLengthChanged: if (tabbed.currentIndex >= model.length) tabbed.currentIndex = model.length - 1
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Style.dimensionSpacing

        // The tabs are made as they come into view: a list of hundreds of screens opens as fast
        // as one of a few. They stand on a thin rule across the row, as a tab bar's do.
        Item {
            Layout.fillWidth: true
            implicitHeight: 30

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Style.colorBorder
            }

            TvListView {
                id: tabs
                objectName: "elementTabs"
                anchors.fill: parent
                orientation: ListView.Horizontal
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: model
                currentIndex: tabbed.currentIndex
                // The current tab is kept in view, as a tab bar keeps it.
                highlightMoveDuration: 0
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: 40
                preferredHighlightEnd: width - 40
                // The list moves its current tab by itself as its tabs are made again for a list
                // read anew: it always comes back to the element the page shows.
                function showCurrent() {
                    if (tabs.currentIndex !== tabbed.currentIndex)
                        tabs.currentIndex = tabbed.currentIndex
                }
                Connections {
                    target: tabbed
                    function onCurrentIndexChanged() { tabs.showCurrent() }
                }
                onCountChanged: Qt.callLater(tabs.showCurrent)
                delegate: TvTabButton {
                    id: tab
                    required property int index
                    required property var model
                    checkable: false
                    checked: ListView.isCurrentItem
                    text: tabbed.titleOf(name => tab.model[name], tab.index)
                    onClicked: tabbed.currentIndex = index
                }
            }
        }
        TvButton {
            objectName: "addTabButton"
            text: tabbed.addText
            onClicked: tabbed.add()
        }
        TvButton {
            objectName: "removeTabButton"
            enabled: tabbed.currentIndex >= 0
            text: tabbed.removeText
            onClicked: tabbed.remove()
        }
        TvFontIconButton {
            objectName: "moveTabLeft"
            enabled: tabbed.currentIndex > 0
            glyph: FontIcons.chevron_left
            toolTipText: qsTr("Move Left")
            onClicked: tabbed.move(-1)
        }
        TvFontIconButton {
            objectName: "moveTabRight"
            enabled: tabbed.currentIndex >= 0 && tabbed.currentIndex < tabbed.count - 1
            glyph: FontIcons.chevron_right
            toolTipText: qsTr("Move Right")
            onClicked: tabbed.move(1)
        }
        RowLayout { id: extraTools }
    }

    TvText {
        visible: tabbed.count === 0
        color: Style.colorForegroundDisabled
        text: qsTr("None")
    }

    Loader {
        Layout.fillWidth: true
        active: tabbed.currentPath !== ""
        sourceComponent: tabbed.content
    }
}
