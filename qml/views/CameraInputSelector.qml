import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Cameras")
    sections: [ "camera" ]
}
