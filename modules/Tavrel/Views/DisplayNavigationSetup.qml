import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "screens.navigation" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "navigationEditor"
            Layout.fillWidth: true
            path: "screens.navigation"
        }
    }
}
