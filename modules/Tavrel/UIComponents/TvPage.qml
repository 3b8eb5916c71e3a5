import QtQuick
import QtQuick.Layouts
import Tavrel

// A page of the main window: its title and the sections of a configuration document it edits,
// given as dotted paths ("alarms", "analog.voltageConfigs"). A page that edits no section shows
// its title only. What a page shows beyond that is declared inside it.
FocusScope {
    id: page

    property string title
    property var sections: []
    property int configType: ConfigurationPresenter.Function
    default property alias content: body.data

    readonly property string documentName: configType === ConfigurationPresenter.Device
                                           ? qsTr("Device settings")
                                           : qsTr("Display configuration")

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

        Repeater {
            model: page.sections
            delegate: TvText {
                required property string modelData
                Layout.fillWidth: true
                color: Style.colorForegroundDisabled
                text: page.documentName + ": " + modelData
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
