import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Speed Fusion")
    sections: [ "speedFusionConfig" ]
}
