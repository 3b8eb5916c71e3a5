import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Media")
}
