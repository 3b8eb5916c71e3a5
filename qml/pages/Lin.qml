import QtQuick
import Tavrel.UIComponents

TvPage {
    title: "LIN"
    sections: [ "lin" ]
}
