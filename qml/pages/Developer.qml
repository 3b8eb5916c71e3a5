import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Tavrel.Views
import Lumaret.Views

// Tools for the people who build the interface and the channel catalogue; no menu opens this
// page.
TvPage {
    title: qsTr("Developer")

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTabBar {
            id: tabs
            objectName: "developerTabs"
            Layout.fillWidth: true

            TvTabButton {
                text: qsTr("Style")
            }
            TvTabButton {
                objectName: "sqlConsoleTab"
                text: qsTr("Channel Database")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            TvStyleEditor {
                objectName: "styleEditor"
                objectSerializer: Published.serializer
            }

            SqlConsoleView {
                objectName: "sqlConsole"
            }
        }
    }
}
