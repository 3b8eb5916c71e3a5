import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {

    AssetLibraryView {
        anchors.fill: parent
        category: "images"
        nameFilter: qsTr("Images (*.png *.jpg *.jpeg)")
    }
}
