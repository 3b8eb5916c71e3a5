import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Test Functions")
}
