import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Virtual Inputs")
    sections: [ "virtualInputs.groups" ]
}
