import QtQuick
import QtQuick.Controls
import Tavrel
import Tavrel.UIComponents

TvPage {

    AssetLibraryView {
        anchors.fill: parent
        category: "fonts"
        nameFilter: qsTr("Fonts (*.ttf)")

        extraActions: TvButton {
            objectName: "removeUnusedFontsButton"
            text: qsTr("Remove Unused Fonts")
            enabled: Published.config.active && Published.files.displayList("fonts").names.length > 0
            onClicked: Published.device.removeUnreferencedFonts()
        }
    }
}
