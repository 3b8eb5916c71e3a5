import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Telemetry")
    sections: [ "telemetryProvider", "telemetryConsumer" ]
}
