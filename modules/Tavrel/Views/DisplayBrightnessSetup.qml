import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Brightness Control")
    sections: [ "brightnessControl" ]
}
