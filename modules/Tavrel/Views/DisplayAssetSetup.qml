import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {

    AssetLibraryView {
        anchors.fill: parent
        category: "images"
        displayFiles: Published.files.deviceImages
        libraryFiles: Published.files.libraryImages
        nameFilter: qsTr("Images (*.png *.jpg *.jpeg)")
    }
}
