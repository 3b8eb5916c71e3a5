import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Track Setup")
    sections: [ "location" ]
}
