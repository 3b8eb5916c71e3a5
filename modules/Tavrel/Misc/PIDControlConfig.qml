import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("PID Control")
    sections: [ "pidControllers" ]
}
