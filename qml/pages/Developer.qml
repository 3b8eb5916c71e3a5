import QtQuick
import Tavrel.UIComponents
import Tavrel.Views

// Tools for the people who build the interface; no menu opens this page.
TvPage {
    title: qsTr("Developer")

    TvStyleEditor {
        anchors.fill: parent
        objectSerializer: serializer
    }
}
