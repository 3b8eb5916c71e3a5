import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Navigation")
    sections: [ "screens.navigation" ]
}
