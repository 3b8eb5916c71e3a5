import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Picks one channel or event of the channel catalogue (fixed and user entries): shows the chosen
// one's name and units, and on a click a list of the catalogue to search by the words of the
// names. The first entry, "None", picks no channel (0).
Item {
    id: picker

    property var channelId: 0
    // "channel" offers the value channels, "event" the events.
    property string mode: "channel"
    property bool readOnly: false
    // The configuration whose field the picker sets: its list closes when another takes its place.
    property int configType: ConfigurationPresenter.Function
    // The channel chosen is one the display cannot use here.
    property bool faulty: false

    signal picked(var channelId)

    readonly property bool none: channelId === undefined || channelId === null || channelId === 0
    // Whether the list of the catalogue has opened once.
    property bool listed: false

    implicitWidth: 220
    implicitHeight: 28
    // Reached with Tab like every other field; Space, Return or Down then opens the list.
    activeFocusOnTab: enabled && !readOnly

    Rectangle {
        id: face
        objectName: "channelPickerFace"
        anchors.fill: parent
        radius: Style.dimensionControlRadius
        color: picker.enabled && !picker.readOnly ? "#11151a" : Style.colorBackground
        border.width: picker.activeFocus || channelDrop.containsDrag || picker.faulty ? 2 : 1
        border.color: picker.activeFocus || channelDrop.containsDrag ? Style.colorFocusHint
                                         : picker.faulty ? Style.colorError : Style.colorBorder

        TvText {
            id: nameText
            objectName: "channelName"
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 22
            verticalAlignment: Text.AlignVCenter
            color: picker.none ? Style.colorForegroundDisabled : Style.colorForegroundActive
            text: picker.none ? qsTr("None") : channelText.text
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.fontFamilyIcons
            font.pixelSize: 18
            color: Style.colorForeground
            text: "\ue5c5"
        }

        MouseArea {
            anchors.fill: parent
            enabled: picker.enabled && !picker.readOnly
            cursorShape: Qt.PointingHandCursor
            onClicked: popup.open()
        }
    }

    // A channel dragged from the live lists is picked where it drops: a value channel on a
    // channel picker, an event on an event picker.
    DropArea {
        id: channelDrop
        objectName: "channelDropArea"
        anchors.fill: parent
        keys: [ "TavrelID" ]
        enabled: picker.enabled && !picker.readOnly
        function takes(source) {
            const id = source ? Number(source.draggedChannelID) : 0
            return id > 0 && ((id & 0x20000000) !== 0) === (picker.mode === "event")
        }
        onEntered: (drag) => drag.accepted = takes(drag.source)
        onDropped: (drop) => {
            if (!takes(drop.source))
                return
            picker.choose(Number(drop.source.draggedChannelID))
            drop.acceptProposedAction()
        }
    }

    // The catalogue's name and units of the channel, kept current when the user changes units.
    Text {
        id: channelText
        visible: false
        ChannelProperty on text {
            channelId: picker.none ? 0 : picker.channelId
            property: picker.mode === "event" ? ChannelProperty.Name : ChannelProperty.NameWithUnits
        }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
            || event.key === Qt.Key_Down) {
            popup.open()
            event.accepted = true
        }
    }

    Popup {
        id: popup
        objectName: "channelPickerPopup"
        DocumentBound.type: picker.configType
        y: picker.height + 2
        width: Math.max(picker.width, 320)
        // Kept inside the window: pushed up, and shorter in a short window.
        margins: 6
        height: picker.Window.height > 0 ? Math.min(360, picker.Window.height - 2 * margins) : 360
        padding: 6
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        // The list opens on the whole catalogue, not on the last search.
        onAboutToShow: {
            picker.listed = true
            search.text = ""
            list.currentIndex = -1
        }
        onOpened: search.forceActiveFocus()

        background: Rectangle {
            color: Style.colorBackgroundAlt
            border.color: Style.colorBorder
            radius: Style.dimensionControlRadius
        }

        contentItem: ColumnLayout {
            spacing: Style.dimensionSpacing

            TvTextField {
                id: search
                objectName: "channelSearch"
                Layout.fillWidth: true
                placeholderText: picker.mode === "event" ? qsTr("Search events") : qsTr("Search channels")
                onTextEdited: list.currentIndex = -1
                // Down goes into the list, on its first entry.
                Keys.onDownPressed: {
                    list.forceActiveFocus()
                    list.step(-1, 1)
                }
                // Return picks the first entry that matches what was typed.
                onAccepted: {
                    var row = list.nextRow(-1, 1)
                    if (row >= 0)
                        picker.choose(list.idAt(row))
                }
            }

            ItemDelegate {
                objectName: "pickNone"
                Layout.fillWidth: true
                implicitHeight: 26
                topPadding: 2
                bottomPadding: 2
                leftPadding: 6
                rightPadding: 6
                contentItem: TvText {
                    text: qsTr("None")
                    color: Style.colorForegroundDisabled
                }
                onClicked: picker.choose(0)
            }

            TvListView {
                id: list
                objectName: "channelList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: BossModelFilter {
                    id: filter
                    // The catalogue from the first time the list opens on, kept as it closes: a
                    // list left without it dropped all its rows at once, the ones it was still
                    // making too. A picker never opened filters nothing.
                    sourceModel: picker.listed ? (picker.mode === "event" ? Published.channelManager.allEvents
                                                                          : Published.channelManager.allChannels)
                                               : null
                    filterTextRoleName: "name"
                    pattern: search.text
                    // Filtered as each key comes: the rows never move later, under a click aimed at one.
                    filterDelayMs: 0
                }
                ScrollBar.vertical: TvScrollBar {
                    id: listScrollBar
                }
                currentIndex: -1
                keyNavigationEnabled: false

                function idAt(row: int): var {
                    return filter.data(filter.index(row, 0), filter.roleNameToRole("channelId"))
                }
                // The next row from `row` in the direction that holds a channel (the catalogue's
                // placeholder of none is not one), or -1.
                function nextRow(row: int, direction: int): int {
                    for (var i = row + direction; i >= 0 && i < filter.rowCount(); i += direction) {
                        if (list.idAt(i) !== 0)
                            return i
                    }
                    return -1
                }
                function step(from: int, direction: int): bool {
                    const row = list.nextRow(from, direction)
                    if (row < 0)
                        return false
                    list.currentIndex = row
                    list.positionViewAtIndex(row, ListView.Contain)
                    return true
                }
                Keys.onDownPressed: list.step(list.currentIndex, 1)
                Keys.onUpPressed: {
                    if (!list.step(list.currentIndex, -1)) {
                        list.currentIndex = -1
                        search.forceActiveFocus()
                    }
                }
                Keys.onReturnPressed: if (list.currentIndex >= 0) picker.choose(list.idAt(list.currentIndex))
                Keys.onEnterPressed: if (list.currentIndex >= 0) picker.choose(list.idAt(list.currentIndex))
                delegate: ItemDelegate {
                    id: entry
                    required property var channelId
                    required property string name
                    required property var units
                    width: ListView.view.width
                    // The catalogue's placeholder of no channel: "None" above stands for it.
                    visible: entry.channelId !== 0
                    height: visible ? implicitHeight : 0
                    implicitHeight: 26
                    topPadding: 2
                    bottomPadding: 2
                    leftPadding: 6
                    // The units stay clear of the scroll bar.
                    rightPadding: 6 + listScrollBar.width
                    required property int index
                    highlighted: entry.channelId === picker.channelId
                    // The entry the keys are on.
                    readonly property bool current: ListView.isCurrentItem
                    background: Rectangle {
                        color: entry.highlighted ? Style.colorPrimary
                                                 : entry.hovered || entry.current ? Style.colorLayer2 : "transparent"
                        border.width: entry.current ? 1 : 0
                        border.color: Style.colorFocusHint
                    }
                    contentItem: RowLayout {
                        TvText {
                            Layout.fillWidth: true
                            color: Style.colorForegroundActive
                            text: entry.name
                        }
                        TvText {
                            visible: picker.mode !== "event"
                            color: Style.colorForegroundDisabled
                            text: entry.units || ""
                        }
                    }
                    onClicked: picker.choose(entry.channelId)
                }
            }
        }
    }

    function choose(id) {
        popup.close()
        if (id !== picker.channelId)
            picker.picked(id)
    }
}
