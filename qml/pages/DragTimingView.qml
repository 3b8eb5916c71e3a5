import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "dragTimingConfig" ]

    function seconds(value) { return Number(value).toFixed(3) + " s" }
    function speed(value) { return Number(value).toFixed(1) + " kph" }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "dragTimingEditor"
            Layout.fillWidth: true
            path: "dragTimingConfig"
        }

        TvText {
            Layout.topMargin: Style.dimensionSpacing * 3
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Time Slip")
        }
        LiveChannelValue { label: qsTr("0 - 60 ft"); channelId: TavrelIds.idDragTimeTo60Ft; format: page.seconds }
        LiveChannelValue { label: qsTr("60 ft"); channelId: TavrelIds.idDragTime60Ft; format: page.seconds }
        LiveChannelValue { label: qsTr("60 ft speed"); channelId: TavrelIds.idDragSpeed60Ft; format: page.speed }
        LiveChannelValue { label: qsTr("330 ft"); channelId: TavrelIds.idDragTime330Ft; format: page.seconds }
        LiveChannelValue { label: qsTr("330 ft speed"); channelId: TavrelIds.idDragSpeed330Ft; format: page.speed }
        LiveChannelValue { label: qsTr("1/8 mile"); channelId: TavrelIds.idDragTime660Ft; format: page.seconds }
        LiveChannelValue { label: qsTr("1/8 mile speed"); channelId: TavrelIds.idDragSpeed660Ft; format: page.speed }
        LiveChannelValue { label: qsTr("1/4 mile"); channelId: TavrelIds.idDragTime1320Ft; format: page.seconds }
        LiveChannelValue { label: qsTr("1/4 mile speed"); channelId: TavrelIds.idDragSpeed1320Ft; format: page.speed }
    }
}
