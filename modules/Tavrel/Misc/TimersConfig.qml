import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "genericTimers" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            objectName: "timerList"
            Layout.fillWidth: true
            listPath: "genericTimers"
            addText: qsTr("Add Timer")
        }
    }
}
