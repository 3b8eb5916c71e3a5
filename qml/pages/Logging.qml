import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "logging" ]

    ConfigEdit { id: configEdit }

    // Adds a channel to a group unless the group holds it: at the rate of the group's last channel.
    function addChannel(groupPath: string, channelId: int, rate: var): bool {
        const channels = configEdit.value(groupPath + ".channels") || []
        if (channels.some(c => (c.channelId || 0) === channelId))
            return false
        const entry = { "channelId": channelId }
        const lastRate = channels.length > 0 ? configEdit.value(groupPath + ".channels[-1].rate") : 0
        entry.rate = rate !== undefined ? rate : (lastRate || 0)
        configEdit.modify(ConfigurationCommand.Append, groupPath + ".channels", entry)
        return true
    }

    function addEvent(groupPath: string, eventId: int): bool {
        const events = configEdit.value(groupPath + ".events") || []
        if (events.some(e => (e.eventId || 0) === eventId))
            return false
        configEdit.modify(ConfigurationCommand.Append, groupPath + ".events", { "eventId": eventId })
        return true
    }

    // One press adds them all: one step of the undo history.
    function addChannels(groupPath: string, channelIds: var, rate: var) {
        configEdit.startGesture()
        page.addEachChannel(groupPath, channelIds, rate)
        configEdit.endGesture()
    }

    function addEachChannel(groupPath: string, channelIds: var, rate: var) {
        for (var i = 0; i < channelIds.length; ++i)
            page.addChannel(groupPath, channelIds[i], rate)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTabBar {
            id: tabs
            objectName: "loggingTabs"
            TvTabButton { text: qsTr("Groups") }
            TvTabButton { text: qsTr("Settings") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ConfigScrollArea {
                ConfigListEditor {
                    id: groups
                    objectName: "loggingGroupList"
                    Layout.fillWidth: true
                    listPath: "logging.groups"
                    addText: qsTr("Add Group")
                    exportText: qsTr("Export Group")
                    importText: qsTr("Import Group")
                    detail: ColumnLayout {
                        id: groupDetail
                        readonly property Logging loggingPage: page
                        readonly property ConfigListEditor groupList: groups

                        spacing: Style.dimensionSpacing * 2

                        ConfigFieldRow {
                            Layout.fillWidth: true
                            path: groupDetail.groupList.currentPath + ".name"
                        }

                        TvTabBar {
                            id: conditionTabs
                            TvTabButton { text: qsTr("Start Conditions") }
                            TvTabButton { text: qsTr("Stop Conditions") }
                        }
                        ConfigMessageEditor {
                            Layout.fillWidth: true
                            path: groupDetail.groupList.currentPath + (conditionTabs.currentIndex === 0 ? ".startConditions"
                                                                                         : ".stopConditions")
                            only: [ "conditions", "logicOnDelayMs" ]
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Style.dimensionSpacing * 4
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                TvText {
                                    color: Style.colorForegroundActive
                                    font.bold: true
                                    text: qsTr("Logged Channels")
                                }
                                ConfigListEditor {
                                    objectName: "loggedChannelList"
                                    Layout.fillWidth: true
                                    listPath: groupDetail.groupList.currentPath + ".channels"
                                    layout: "rows"
                                    canAdd: false
                                    canCopy: false
                                }
                            }
                            TvCatalogueList {
                                id: channelCatalogue
                                Layout.preferredWidth: 260
                                Layout.preferredHeight: 300
                                title: qsTr("All Channels")
                            }
                            Connections {
                                target: channelCatalogue
                                function onChosen(channelId: var, name: string) {
                                    if (!groupDetail.loggingPage.addChannel(groupDetail.groupList.currentPath, channelId))
                                        UserMessage.notice(qsTr("%1 is logged in this group already").arg(name))
                                }
                            }
                        }

                        RowLayout {
                            spacing: Style.dimensionSpacing * 2
                            TvButton {
                                objectName: "addAllLiveChannels"
                                text: qsTr("Add All Live Data Channels at")
                                onClicked: groupDetail.loggingPage.addChannels(groupDetail.groupList.currentPath,
                                                                               Published.liveDataListModel.channelIds(),
                                                                               rate.currentValue)
                            }
                            TvComboBox {
                                id: rate
                                objectName: "addAllRate"
                                Layout.preferredWidth: 160
                                model: ConfigSchema.enumOptions(Published.config.root, "LogRate").map(option => ({
                                    "text": qsTranslate("SchemaHints", option.text), "number": option.number }))
                                textRole: "text"
                                valueRole: "number"
                                currentIndex: 2
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Style.dimensionSpacing * 4
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                TvText {
                                    color: Style.colorForegroundActive
                                    font.bold: true
                                    text: qsTr("Logged Events")
                                }
                                ConfigListEditor {
                                    objectName: "loggedEventList"
                                    Layout.fillWidth: true
                                    listPath: groupDetail.groupList.currentPath + ".events"
                                    layout: "rows"
                                    canAdd: false
                                    canCopy: false
                                }
                            }
                            TvCatalogueList {
                                id: eventCatalogue
                                Layout.preferredWidth: 260
                                Layout.preferredHeight: 300
                                title: qsTr("All Events")
                                mode: "event"
                            }
                            Connections {
                                target: eventCatalogue
                                function onChosen(channelId: var, name: string) {
                                    if (!groupDetail.loggingPage.addEvent(groupDetail.groupList.currentPath, channelId))
                                        UserMessage.notice(qsTr("%1 is logged in this group already").arg(name))
                                }
                            }
                        }
                    }
                }
            }

            ConfigScrollArea {
                ConfigMessageEditor {
                    objectName: "loggerSettingsEditor"
                    Layout.fillWidth: true
                    path: "logging.settings"
                }
            }
        }
    }
}
