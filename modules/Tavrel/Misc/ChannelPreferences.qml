import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SortFilterProxyModel
import Tavrel
import Tavrel.UIComponents

// The user's per-channel preferences: one unit swapped for another on every channel shown in it,
// the low-pass filters back to the channels' own, and one row per fixed channel with its decimal
// places, low-pass filter, export flag and unit. Changes go to the catalogue at once; the rows
// follow what it then holds.
FocusScope {
    id: root

    property ChannelPreferencesPresenter presenter: Published.channelPreferencesPresenter
    property ChannelManager catalogue: Published.channelManager

    // Column widths shared by the headings, the filter fields and the rows.
    readonly property int nameWidth: 280
    readonly property int decimalsWidth: 130
    readonly property int lowpassWidth: 150
    readonly property int exportWidth: 60
    readonly property int baseUnitWidth: 90
    readonly property int unitWidth: 110
    readonly property int changeUnitWidth: 260
    readonly property int columnSpacing: Style.dimensionSpacing * 3
    // The whole table; narrower pages (the live data drawer open) scroll it sideways.
    readonly property int tableWidth: nameWidth + decimalsWidth + lowpassWidth + exportWidth
                                      + baseUnitWidth + unitWidth + changeUnitWidth
                                      + 6 * columnSpacing + 2

    implicitHeight: 400

    component Heading: TvText {
        font.bold: true
        color: Style.colorForegroundActive
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvText {
            text: qsTr("Bulk Channel Change")
            font.pixelSize: Style.fontSizeLargePx
            color: Style.colorForegroundActive
        }

        // The change of a unit, and beside it the filters' reset: on a line of its own below where
        // the page is too narrow for both.
        GridLayout {
            id: bulk
            Layout.fillWidth: true
            // By the width the page gives, which the grid's own follows.
            columns: root.width >= unitChange.implicitWidth + resetFilters.implicitWidth
                     + Style.dimensionSpacing * 4 + columnSpacing ? 2 : 1
            columnSpacing: Style.dimensionSpacing * 2
            rowSpacing: Style.dimensionSpacing * 2

            RowLayout {
                id: unitChange
                spacing: Style.dimensionSpacing * 2

                TvText {
                    text: qsTr("Current Unit")
                }

                TvComboBox {
                    id: currentUnitBox
                    objectName: "bulkCurrentUnit"
                    Layout.preferredWidth: 140
                    // In alphabetical order, so that a unit is found by its first letter.
                    model: SortFilterProxyModel {
                        sourceModel: root.catalogue.allUnits
                        sorters: StringSorter { roleName: "display"; caseSensitivity: Qt.CaseInsensitive }
                    }
                    textRole: "display"
                }

                TvText {
                    text: qsTr("Change To Unit")
                }

                TvComboBox {
                    id: changeToBox
                    objectName: "bulkChangeToUnit"
                    Layout.preferredWidth: 140
                    // Only units the chosen one converts into.
                    model: currentUnitBox.currentText !== ""
                           ? root.presenter.conversionsForUnitName(currentUnitBox.currentText) : []
                }

                TvButton {
                    objectName: "bulkUpdateButton"
                    text: qsTr("Update")
                    enabled: currentUnitBox.currentText !== "" && changeToBox.currentText !== ""
                    onClicked: root.presenter.overrideUnit(currentUnitBox.currentText,
                                                           changeToBox.currentText)
                }
            }

            TvButton {
                id: resetFilters
                Layout.leftMargin: bulk.columns === 2 ? Style.dimensionSpacing * 4 : 0
                objectName: "resetFiltersButton"
                text: qsTr("Reset all filters to default")
                onClicked: root.presenter.resetAllFilters()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Style.dimensionSpacing
            implicitHeight: 1
            color: Style.colorBorder
        }

        TvText {
            text: qsTr("Individual Channels")
            font.pixelSize: Style.fontSizeLargePx
            color: Style.colorForegroundActive
        }

        Flickable {
            id: tableScroll
            objectName: "channelTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.catalogue.ready
            clip: true
            contentWidth: Math.max(width, root.tableWidth)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.horizontal: TvScrollBar {
                id: tableBar
            }

            // Clear of the scroll bar while the table scrolls sideways: the list's last row ends
            // above it.
            ColumnLayout {
                width: tableScroll.contentWidth
                height: tableScroll.height - (tableBar.visible ? tableBar.height : 0)
                spacing: Style.dimensionSpacing * 2

                // Headings, with the two filter fields under the columns they narrow.
                GridLayout {
                    Layout.fillWidth: true
                    columns: 7
                    columnSpacing: root.columnSpacing
                    rowSpacing: Style.dimensionSpacing

                    Heading {
                        Layout.preferredWidth: root.nameWidth
                        text: qsTr("Channel")
                    }
                    Heading {
                        Layout.preferredWidth: root.decimalsWidth
                        text: qsTr("Decimal Places")
                    }
                    Heading {
                        Layout.preferredWidth: root.lowpassWidth
                        text: qsTr("LP Filter (Hz)")
                    }
                    Heading {
                        Layout.preferredWidth: root.exportWidth
                        text: qsTr("Export")
                    }
                    Heading {
                        Layout.preferredWidth: root.baseUnitWidth
                        text: qsTr("Base Unit")
                    }
                    Heading {
                        Layout.preferredWidth: root.unitWidth
                        text: qsTr("Current Unit")
                    }
                    Heading {
                        Layout.fillWidth: true
                        text: qsTr("Change Unit")
                    }

                    RowLayout {
                        Layout.preferredWidth: root.nameWidth
                        Layout.maximumWidth: root.nameWidth
                        spacing: Style.dimensionSpacing * 2

                        TvText {
                            text: qsTr("Filters:")
                        }

                        TvTextField {
                            id: nameFilterField
                            objectName: "nameFilter"
                            Layout.fillWidth: true
                        }
                    }
                    Item {
                        Layout.columnSpan: 4
                        Layout.fillWidth: false
                        Layout.preferredWidth: root.decimalsWidth + root.lowpassWidth + root.exportWidth
                                               + root.baseUnitWidth + 3 * root.columnSpacing
                    }
                    TvTextField {
                        id: unitFilterField
                        objectName: "unitFilter"
                        Layout.preferredWidth: root.unitWidth
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }

                TvListView {
                    id: channelList
                    objectName: "channelPreferencesList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    visible: root.catalogue.ready
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: TvScrollBar { }

                    model: BossModelFilter {
                        id: unitFilter
                        objectName: "unitFilterModel"
                        filterTextRoleName: "units"
                        pattern: unitFilterField.text
                        // Filtered as each key comes: the rows never move later, under a click aimed at one.
                        filterDelayMs: 0
                        sourceModel: BossModelFilter {
                            id: nameFilter
                            objectName: "nameFilterModel"
                            filterTextRoleName: "name"
                            pattern: nameFilterField.text
                            // Filtered as each key comes: the rows never move later, under a click aimed at one.
                            filterDelayMs: 0
                            sourceModel: root.presenter.channels
                        }
                    }

                    delegate: Item {
                        id: row
                        readonly property ChannelPreferences preferences: root

                        required property int index
                        required property var channelId
                        required property string name
                        required property string baseUnits
                        required property string units
                        required property var availableUnits
                        required property double lowpassFilterHz
                        required property int decimalPlaces
                        required property bool exportEnabled

                        objectName: "channelRow_" + channelId
                        width: ListView.view.width
                        // The room a note takes under its field where no place by it is free.
                        height: 30 + Math.max(decimalsField.noteRoom, lowpassField.noteRoom)
                        // The catalogue's "NO CHANNEL" row stands for no channel: it takes no
                        // preferences, so nothing can be typed or changed in it.
                        readonly property bool takesPreferences: Number(channelId) !== 0
                        // Above the rows after it while a field's note shows.
                        z: decimalsField.noteShown || lowpassField.noteShown ? 1 : 0

                        Rectangle {
                            anchors.fill: parent
                            color: row.index % 2 ? Style.colorLayer2 : "transparent"
                        }

                        RowLayout {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            height: 30
                            anchors.leftMargin: 2
                            spacing: row.preferences.columnSpacing

                            TvText {
                                objectName: "nameText"
                                Layout.preferredWidth: row.preferences.nameWidth
                                text: row.name
                            }

                            RowLayout {
                                Layout.preferredWidth: row.preferences.decimalsWidth
                                Layout.maximumWidth: row.preferences.decimalsWidth
                                spacing: Style.dimensionSpacing

                                TvNumberField {
                                    id: decimalsField
                                    objectName: "decimalPlacesField"
                                    Layout.fillWidth: true
                                    label: qsTr("Decimal Places")
                                    readOnly: !row.takesPreferences
                                    notePlace: "below"
                                    value: row.decimalPlaces
                                    minimum: 0
                                    maximum: 12
                                    onTaken: row.preferences.presenter.overrideDecimalPlaces(row.channelId, decimalsField.takenNumber)
                                }

                                TvFontIconButton {
                                    objectName: "resetDecimalPlacesButton"
                                    enabled: row.takesPreferences
                                    implicitWidth: 26
                                    implicitHeight: 26
                                    iconPixelSize: 16
                                    glyph: FontIcons.refresh
                                    toolTipText: qsTr("Reset decimal places")
                                    onClicked: row.preferences.presenter.resetDecimalPlaces(row.channelId)
                                }
                            }

                            RowLayout {
                                Layout.preferredWidth: row.preferences.lowpassWidth
                                Layout.maximumWidth: row.preferences.lowpassWidth
                                spacing: Style.dimensionSpacing

                                TvNumberField {
                                    id: lowpassField
                                    objectName: "lowpassField"
                                    Layout.fillWidth: true
                                    label: qsTr("LP Filter (Hz)")
                                    readOnly: !row.takesPreferences
                                    notePlace: "below"
                                    value: row.lowpassFilterHz
                                    minimum: 0
                                    decimals: -1
                                    onTaken: row.preferences.presenter.overrideLowpassFilterHz(row.channelId, lowpassField.takenNumber)
                                }

                                TvFontIconButton {
                                    objectName: "clearLowpassButton"
                                    enabled: row.takesPreferences
                                    implicitWidth: 26
                                    implicitHeight: 26
                                    iconPixelSize: 16
                                    glyph: FontIcons.close
                                    toolTipText: qsTr("Clear filter")
                                    onClicked: row.preferences.presenter.clearLowpassFilterHz(row.channelId)
                                }
                            }

                            Item {
                                Layout.preferredWidth: row.preferences.exportWidth
                                implicitHeight: exportBox.implicitHeight

                                TvCheckBox {
                                    id: exportBox
                                    objectName: "exportCheckBox"
                                    enabled: row.takesPreferences
                                    checked: row.exportEnabled
                                    onToggled: row.preferences.presenter.setExportEnabled(row.channelId, checked)
                                }
                            }

                            TvText {
                                objectName: "baseUnitText"
                                Layout.preferredWidth: row.preferences.baseUnitWidth
                                font.italic: true
                                text: row.baseUnits
                            }

                            TvText {
                                objectName: "unitText"
                                Layout.preferredWidth: row.preferences.unitWidth
                                font.bold: row.units !== row.baseUnits
                                color: row.units !== row.baseUnits ? Style.colorForegroundActive
                                                                   : Style.colorForeground
                                text: row.units
                            }

                            // As wide as its column, however many units it offers: the
                            // columns before it stay under their headings.
                            Row {
                                Layout.fillWidth: true
                                Layout.preferredWidth: row.preferences.changeUnitWidth
                                spacing: Style.dimensionSpacing
                                clip: true

                                Repeater {
                                    model: row.availableUnits
                                    delegate: TvButton {
                                        required property string modelData
                                        objectName: "unitButton_" + modelData
                                        implicitHeight: 24
                                        leftPadding: 8
                                        rightPadding: 8
                                        text: modelData
                                        onClicked: row.preferences.presenter.overrideChannelUnit(row.channelId,
                                                                                      modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !channelList.visible

            TvText {
                anchors.centerIn: parent
                color: Style.colorForegroundDisabled
                text: qsTr("The channel list shows once the channel catalogue has loaded.")
            }
        }
    }
}
