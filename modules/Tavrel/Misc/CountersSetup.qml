import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Counters")
    sections: [ "channelIncrements" ]
}
