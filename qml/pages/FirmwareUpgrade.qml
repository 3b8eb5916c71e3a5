import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Firmware Upgrade")
}
