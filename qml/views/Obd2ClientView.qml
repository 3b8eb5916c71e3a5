import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

// The OBD-II client of a CAN bus: its settings and file, its services with their PIDs, and the
// display's live poll and response rates, and per service its status, response code and the
// PIDs the vehicle reports as supported.
ColumnLayout {
    id: client

    property string path

    spacing: Style.dimensionSpacing * 2

    // The channel of the service at a position of the list: the first service's channel with the
    // position, counted from 1, as its instance; services past the sixteenth have none.
    function serviceChannel(firstServiceId: real, position: int): real {
        if (position < 0 || position >= 16)
            return 0
        return ((firstServiceId & ~0x00FF0000) | ((position + 1) << 16)) >>> 0
    }

    FragmentFileDialog {
        id: exportClient
        context: client
        kind: "obd2cfg"
        path: client.path
        saving: true
    }
    FragmentFileDialog {
        id: importClient
        context: client
        kind: "obd2cfg"
        path: client.path
        saving: false
    }

    TvText {
        color: Style.colorForegroundActive
        font.pixelSize: Style.fontSizeLargePx
        text: qsTr("OBD2 Client Settings")
    }
    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvButton {
            objectName: "exportObd2Config"
            text: qsTr("Export OBD2 Config")
            onClicked: exportClient.open()
        }
        TvButton {
            objectName: "importObd2Config"
            text: qsTr("Import OBD2 Config")
            onClicked: importClient.open()
        }
    }
    ConfigMessageEditor {
        objectName: "clientEditor"
        Layout.fillWidth: true
        path: client.path
        exclude: [ "services" ]
    }
    LiveChannelValue {
        label: qsTr("Poll Rate")
        channelId: TavrelIds.idOBD2PollRate
    }
    LiveChannelValue {
        id: responseRate
        label: qsTr("Response Rate")
        channelId: TavrelIds.idOBD2ResponseRate
    }

    TvText {
        color: Style.colorForegroundActive
        font.bold: true
        text: qsTr("Services")
    }
    ConfigListEditor {
        id: services
        objectName: "serviceList"
        Layout.fillWidth: true
        layout: "detail"
        listPath: client.path + ".services"
        addText: qsTr("Add Service")
        exportText: qsTr("Export Service")
        importText: qsTr("Import Service")
        importReplaces: true
        detail: ColumnLayout {
            id: serviceDetail
            readonly property ConfigListEditor serviceList: services
            readonly property Obd2ClientView view: client
            spacing: Style.dimensionSpacing * 2
            TvText {
                objectName: "serviceHeading"
                color: Style.colorForegroundActive
                font.bold: true
                text: qsTr("Service Configuration")
            }
            ConfigField {
                id: pidWidth
                root: Published.config.root
                path: serviceDetail.serviceList.currentPath + ".pidWidth"
            }
            ConfigMessageEditor {
                Layout.fillWidth: true
                path: serviceDetail.serviceList.currentPath
                exclude: [ "pidDecoding" ]
            }
            LiveChannelValue {
                label: qsTr("Status")
                channelId: serviceDetail.view.serviceChannel(TavrelIds.idOBD2ServiceStatus2, serviceDetail.serviceList.currentIndex)
            }
            LiveChannelValue {
                label: qsTr("Response Code")
                channelId: serviceDetail.view.serviceChannel(TavrelIds.idOBD2ServiceResponseCode2, serviceDetail.serviceList.currentIndex)
            }
            Obd2SupportedPids {
                Layout.fillWidth: true
                position: serviceDetail.serviceList.currentIndex
            }
            TvText {
                color: Style.colorForegroundActive
                font.bold: true
                text: qsTr("PIDs for this Service")
            }
            ConfigListEditor {
                id: pids
                objectName: "pidList"
                Layout.fillWidth: true
                layout: "detail"
                listPath: serviceDetail.serviceList.currentPath + ".pidDecoding"
                addText: qsTr("Add PID")
                // 16-bit PIDs show four digits and may reach 0xFFFF.
                fieldOverrides: ({ "pid": pidWidth.value === 2 ? { "hexDigits": 4, "max": 65535 }
                                                               : { "hexDigits": 2, "max": 255 } })
                titleOf: (read, row) => {
                    let digits = Number(read("pid") || 0).toString(16).toUpperCase()
                    while (digits.length < (pidWidth.value === 2 ? 4 : 2))
                        digits = "0" + digits
                    const description = read("description") || ""
                    return "PID 0x" + digits + (description !== "" ? " - " + description : "")
                           + (read("enabled") ? "" : qsTr(" (Disabled)"))
                }
                detail: ColumnLayout {
                    id: pidDetail
                    readonly property ConfigListEditor pidList: pids
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: pidDetail.pidList.currentPath
                        overrides: pidDetail.pidList.fieldOverrides
                    }
                    ConfigField {
                        id: pidChannel
                        root: Published.config.root
                        path: pidDetail.pidList.currentPath + ".channelId"
                    }
                    LiveChannelValue {
                        label: qsTr("Current Value")
                        channelId: pidChannel.value || 0
                    }
                }
            }
        }
    }
}
