import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Alarms")
    sections: [ "alarms" ]
}
