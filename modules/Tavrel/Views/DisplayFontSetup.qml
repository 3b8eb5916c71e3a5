import QtQuick
import QtQuick.Controls
import Tavrel.UIComponents

TvPage {
    title: qsTr("Fonts")

    AssetLibraryView {
        anchors.fill: parent
        category: "fonts"
        displayFiles: files.deviceFonts
        libraryFiles: files.libraryFonts
        nameFilter: qsTr("Fonts (*.ttf)")

        extraActions: TvButton {
            objectName: "removeUnusedFontsButton"
            text: qsTr("Remove Unused Fonts")
            enabled: config.active && files.deviceFonts.length > 0
            onClicked: device.removeUnreferencedFonts()
        }
    }
}
