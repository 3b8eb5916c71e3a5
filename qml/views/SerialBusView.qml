import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("RS232")
    sections: [ "serial" ]
}
