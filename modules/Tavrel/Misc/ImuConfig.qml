import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    title: qsTr("IMU")
    sections: [ "inertial" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigFieldRow {
            Layout.fillWidth: true
            path: "inertial.accel.filter"
            label: qsTr("Accelerometer Filter (%)")
        }
        ConfigFieldRow {
            Layout.fillWidth: true
            path: "inertial.gyro.filter"
            label: qsTr("Gyro Filter (%)")
        }
        ConfigFieldRow {
            Layout.fillWidth: true
            path: "inertial.orientation"
        }

        TvText {
            Layout.fillWidth: true
            Layout.topMargin: Style.dimensionSpacing * 3
            wrapMode: Text.WordWrap
            text: qsTr("Zero calibration: with the vehicle standing level, the display takes its current readings as zero.")
        }
        TvButton {
            objectName: "zeroCalibrateButton"
            text: qsTr("Zero Calibrate")
            enabled: device.connected
            onClicked: device.broadcastEventWithNotice(TavrelIds.idIMUCalibrate, 0,
                                                       qsTr("Zero calibration sent to the display"))
        }
    }
}
