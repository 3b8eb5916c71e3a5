import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "camera" ]

    // The display changes its input on these events at run time.
    readonly property list<int> selectEvents: [ TavrelIds.idSelectCameraInput1, TavrelIds.idSelectCameraInput2,
                                          TavrelIds.idSelectCameraInput3, TavrelIds.idSelectCameraInput4 ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "cameraEditor"
            Layout.fillWidth: true
            path: "camera"
        }

        RowLayout {
            spacing: Style.dimensionSpacing * 2
            Repeater {
                model: page.selectEvents
                delegate: TvButton {
                    id: selectButton
                    required property int modelData
                    required property int index
                    objectName: "selectCameraInput" + (index + 1)
                    text: qsTr("Select Camera Input %1").arg(index + 1)
                    enabled: Published.device.connected
                    onClicked: Published.device.broadcastEventWithNotice(
                                   selectButton.modelData, 0,
                                   qsTr("Camera input %1 selected on the display").arg(selectButton.index + 1))
                }
            }
        }
    }
}
