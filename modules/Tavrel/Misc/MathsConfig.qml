import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Math")
    sections: [ "math" ]
}
