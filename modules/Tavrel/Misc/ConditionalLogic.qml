import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Conditional Logic")
    sections: [ "conditions" ]
}
