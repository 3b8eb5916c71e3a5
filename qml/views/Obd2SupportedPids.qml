import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The PIDs that the vehicle reports as supported for one OBD-II service: seven 32-bit masks for
// the ranges from 0x00, 0x20, ... 0xC0, the most significant bit standing for the range's first
// PID plus 1.
ColumnLayout {
    id: supported

    property int position: -1
    property var serviceChannel: function (firstId, position) { return 0 }

    readonly property list<int> firstIds: [ TavrelIds.idOBD2SupportedPIDs002, TavrelIds.idOBD2SupportedPIDs202,
                                      TavrelIds.idOBD2SupportedPIDs402, TavrelIds.idOBD2SupportedPIDs602,
                                      TavrelIds.idOBD2SupportedPIDs802, TavrelIds.idOBD2SupportedPIDsA02,
                                      TavrelIds.idOBD2SupportedPIDsC02 ]

    Instantiator {
        id: masks
        model: supported.firstIds
        delegate: RealtimeChannelValueModel {
            required property int modelData
            realTimeDataSource: Published.realtimeChannelData
            channelId: supported.serviceChannel(modelData, supported.position)
        }
    }

    readonly property var pids: {
        const list = []
        for (let range = 0; range < masks.count; ++range) {
            const model = masks.objectAt(range)
            if (!model || !model.valid)
                continue
            const mask = Number(model.value) >>> 0
            for (let bit = 0; bit < 32; ++bit)
                if (mask & (0x80000000 >>> bit))
                    list.push(range * 0x20 + bit + 1)
        }
        return list
    }

    TvText {
        color: Style.colorForegroundActive
        text: qsTr("Supported PIDs")
    }
    TvText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: supported.pids.length > 0 ? Style.colorForeground : Style.colorForegroundDisabled
        text: supported.pids.length === 0
              ? qsTr("No PIDs reported as supported yet (waiting for vehicle response...)")
              : supported.pids.map(pid => "0x" + (pid < 16 ? "0" : "") + pid.toString(16).toUpperCase()).join(", ")
    }
}
