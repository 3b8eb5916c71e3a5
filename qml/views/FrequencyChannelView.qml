import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Frequency Inputs")
    sections: [ "analog.frequencyConfigs" ]
}
