import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "alarms" ]

    ConfigScrollArea {
        anchors.fill: parent

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.colorForegroundDisabled
            text: qsTr("Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.")
        }

        ConfigListEditor {
            objectName: "alarmList"
            Layout.fillWidth: true
            listPath: "alarms.alarms"
            addText: qsTr("Add Alarm")
        }
    }
}
