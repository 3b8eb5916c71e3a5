import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {

    AssetLibraryView {
        anchors.fill: parent
        category: "media"
        nameFilter: qsTr("Media (*.mp3 *.mp4 *.wav)")
    }
}
