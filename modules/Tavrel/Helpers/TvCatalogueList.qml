import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The channel catalogue as a list to take entries from: all channels or all events, searched by
// the words of their names; a double click, Return or "Add" hands the chosen entry on. The list is
// one stop of Tab, its entries chosen with Up and Down.
ColumnLayout {
    id: catalogue

    property string title
    // "channel" lists the value channels, "event" the events.
    property string mode: "channel"

    signal chosen(var channelId, string name)

    spacing: Style.dimensionSpacing

    TvText {
        color: Style.colorForegroundActive
        font.bold: true
        text: catalogue.title
    }
    TvTextField {
        id: search
        Layout.fillWidth: true
        placeholderText: qsTr("Search")
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 160
        radius: Style.dimensionControlRadius
        color: Style.colorBackgroundAlt
        border.width: list.activeFocus ? 2 : 1
        border.color: list.activeFocus ? Style.colorFocusHint : Style.colorBorder

        TvListView {
            id: list
            objectName: "catalogueList"
            activeFocusOnTab: count > 0
            Keys.onReturnPressed: list.handOn()
            Keys.onEnterPressed: list.handOn()
            function handOn() {
                if (list.currentItem !== null && list.currentItem.channelId !== 0)
                    catalogue.chosen(list.currentItem.channelId, list.currentItem.name)
            }
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: BossModelFilter {
                id: filter
                sourceModel: catalogue.mode === "event" ? Published.channelManager.allEvents : Published.channelManager.allChannels
                filterTextRoleName: "name"
                pattern: search.text
                // Filtered as each key comes: the rows never move later, under a click aimed at one.
                filterDelayMs: 0
            }
            ScrollBar.vertical: TvScrollBar { }
            // Nothing is chosen until the user chooses.
            currentIndex: -1
            delegate: ItemDelegate {
                id: entry
                required property var channelId
                required property string name
                required property int index
                width: ListView.view.width
                // The catalogue's placeholder of no channel is nothing to add.
                visible: entry.channelId !== 0
                height: visible ? implicitHeight : 0
                implicitHeight: 24
                topPadding: 2
                bottomPadding: 2
                leftPadding: 6
                rightPadding: 6
                highlighted: ListView.isCurrentItem && entry.channelId !== 0
                focusPolicy: Qt.NoFocus
                background: Rectangle {
                    color: entry.highlighted ? Style.colorPrimary : entry.hovered ? Style.colorLayer2 : "transparent"
                }
                contentItem: TvText {
                    color: Style.colorForegroundActive
                    text: entry.name
                }
                onClicked: list.currentIndex = index
                onDoubleClicked: catalogue.chosen(entry.channelId, entry.name)
            }
        }
    }
    TvButton {
        objectName: "addFromCatalogue"
        text: qsTr("Add")
        enabled: list.currentItem !== null && list.currentItem.channelId !== 0
        onClicked: list.handOn()
    }
}
