import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel.UIComponents
import Tavrel.Views
import "../views"

// Tools for the people who build the interface and the channel catalogue; no menu opens this
// page.
TvPage {
    title: qsTr("Developer")

    TvSplitView {
        anchors.fill: parent
        orientation: Qt.Vertical

        TvStyleEditor {
            objectName: "styleEditor"
            SplitView.fillHeight: true
            SplitView.minimumHeight: 150
            objectSerializer: serializer
        }

        ColumnLayout {
            SplitView.preferredHeight: 320
            SplitView.minimumHeight: 150
            spacing: Style.dimensionSpacing * 2

            TvText {
                Layout.topMargin: Style.dimensionSpacing * 2
                text: qsTr("Channel Database Query")
                font.pixelSize: Style.fontSizeLargePx
                color: Style.colorForegroundActive
            }

            SqlConsoleView {
                objectName: "sqlConsole"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
