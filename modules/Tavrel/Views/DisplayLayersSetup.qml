import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Layer Editor")
    sections: [ "screens.layers" ]
}
