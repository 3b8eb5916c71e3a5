import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Media")

    AssetLibraryView {
        anchors.fill: parent
        category: "media"
        displayFiles: files.deviceMedia
        libraryFiles: files.libraryMedia
        nameFilter: qsTr("Media (*.mp3 *.mp4 *.wav)")
    }
}
