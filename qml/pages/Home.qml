import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Home")
    sections: [ "systemSummary" ]
}
