import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("IMU")
    sections: [ "inertial" ]
}
