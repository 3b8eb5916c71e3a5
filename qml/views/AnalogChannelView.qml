import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Analog Inputs")
    sections: [ "analog.voltageConfigs" ]
}
