import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Switch Logic")
    sections: [ "switches" ]
}
