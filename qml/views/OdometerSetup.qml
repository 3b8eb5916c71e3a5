import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Odometer")
    sections: [ "odometer" ]
}
