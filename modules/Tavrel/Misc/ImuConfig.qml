import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "inertial" ]

    // The channels the display gives the unit's axes.
    ConfigModel {
        id: inertial
        root: Published.config.root
        path: "inertial"
    }
    readonly property var axes: inertial.data || ({})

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
            enabled: Published.device.connected
            onClicked: Published.device.broadcastEventWithNotice(TavrelIds.idIMUCalibrate, 0,
                                                       qsTr("Zero calibration sent to the display"))
        }

        // The unit's axes as it measures them: the accelerometer, then the gyroscope.
        TvText {
            Layout.topMargin: Style.dimensionSpacing * 3
            color: Style.colorForegroundActive
            text: qsTr("Accelerometer")
        }
        ConfigTimePlot {
            objectName: "accelPlot"
            channels: [ page.axes.accel_xChannelId, page.axes.accel_yChannelId, page.axes.accel_zChannelId ]
        }
        TvText {
            color: Style.colorForegroundActive
            text: qsTr("Gyroscope")
        }
        ConfigTimePlot {
            objectName: "gyroPlot"
            channels: [ page.axes.gyro_xChannelId, page.axes.gyro_yChannelId, page.axes.gyro_zChannelId ]
        }
    }
}
