import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Images")

    AssetLibraryView {
        anchors.fill: parent
        category: "images"
        displayFiles: files.deviceImages
        libraryFiles: files.libraryImages
        nameFilter: qsTr("Images (*.png *.jpg *.jpeg)")
    }
}
