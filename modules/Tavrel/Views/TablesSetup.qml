import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Tables")
    sections: [ "tableChannels" ]
}
