import QtQuick
import QtQuick.Layouts
import Tavrel

// A page of the main window: its title above what it shows. `sections` names, as dotted paths
// ("alarms", "analog.voltageConfigs"), the sections of a configuration document the page edits;
// they are the page's data, never shown. What a page shows is declared inside it.
FocusScope {
    id: page

    property string title
    property var sections: []
    property int configType: ConfigurationPresenter.Function
    default property alias content: body.data

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "pageTitle"
            Layout.fillWidth: true
            font.pixelSize: Style.fontSizeExtraLargePx
            color: Style.colorForegroundActive
            text: page.title
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
