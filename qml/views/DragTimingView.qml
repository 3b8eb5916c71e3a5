import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Drag Race Timing")
    sections: [ "dragTimingConfig" ]
}
