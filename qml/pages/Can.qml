import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("CAN")
    sections: [ "canBuses" ]
}
