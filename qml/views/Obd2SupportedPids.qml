import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The PIDs that the vehicle reports as supported for one OBD-II service, read from the service's
// seven 32-bit masks of the ranges from 0x00, 0x20, ... 0xC0 (SupportedPids).
ColumnLayout {
    id: supported

    property int position: -1

    readonly property list<int> firstIds: [ TavrelIds.idOBD2SupportedPIDs002, TavrelIds.idOBD2SupportedPIDs202,
                                      TavrelIds.idOBD2SupportedPIDs402, TavrelIds.idOBD2SupportedPIDs602,
                                      TavrelIds.idOBD2SupportedPIDs802, TavrelIds.idOBD2SupportedPIDsA02,
                                      TavrelIds.idOBD2SupportedPIDsC02 ]

    SupportedPids {
        id: masks
        realTimeDataSource: Published.realtimeChannelData
        maskChannels: supported.firstIds
        service: supported.position
    }

    TvText {
        color: Style.colorForegroundActive
        text: qsTr("Supported PIDs")
    }
    TvText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: masks.pids.length > 0 ? Style.colorForeground : Style.colorForegroundDisabled
        text: masks.pids.length === 0
              ? qsTr("No PIDs reported as supported yet (waiting for vehicle response...)")
              : masks.text
    }
}
