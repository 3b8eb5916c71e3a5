import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Live Plots")
}
