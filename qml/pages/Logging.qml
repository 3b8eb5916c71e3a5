import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Logging")
    sections: [ "logging" ]
}
