import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("User Enums")
    sections: [ "userEnums" ]
}
