import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Timers")
    sections: [ "genericTimers" ]
}
