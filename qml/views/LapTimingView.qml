import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Lap Timing")
    sections: [ "lapTimingConfig" ]
}
