import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Shift Lights")
    sections: [ "shiftCalculation", "shiftPattern" ]
}
