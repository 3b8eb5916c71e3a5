import QtQuick
import Tavrel.UIComponents

TvPage {
    title: "RS232"
    sections: [ "serial" ]
}
