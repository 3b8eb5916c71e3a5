import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {

    AssetLibraryView {
        anchors.fill: parent
        category: "media"
        displayFiles: Published.files.deviceMedia
        libraryFiles: Published.files.libraryMedia
        nameFilter: qsTr("Media (*.mp3 *.mp4 *.wav)")
    }
}
