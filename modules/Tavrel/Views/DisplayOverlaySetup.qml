import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Overlay Editor")
    sections: [ "screens.overlays" ]
}
