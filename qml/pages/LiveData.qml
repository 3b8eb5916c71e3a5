import QtQuick
import QtQuick.Layouts
import Tavrel.UIComponents
import Tavrel.Views

// The live plots over the data logger: three time plots, the control panel while the view is
// paused, and the navigator of the logged span.
TvPage {
    title: qsTr("Live Plots")

    // Until the GPU time plots take these places, each shows the plot's time grid, its time per
    // division and the cursor, and takes the plot's clicks (the cursor, which pauses the view)
    // and wheel (zoom).
    component PlotPlace: Rectangle {
        id: place

        readonly property QtObject presenter: dataLoggerPresenter
        readonly property real start: presenter.windowStartTimeMs
        readonly property real span: Math.max(1, presenter.windowTotalTimeMs)
        readonly property real division: Math.max(1, presenter.timePerDivisionMs)
        readonly property real firstLine: Math.ceil(start / division) * division

        function xOf(time) {
            return (time - start) / span * width
        }

        color: Style.colorBackground
        border.color: Style.colorBorder
        clip: true

        Repeater {
            model: Math.max(0, Math.min(200, Math.floor((place.start + place.span - place.firstLine)
                                                        / place.division) + 1))
            delegate: Rectangle {
                required property int index
                x: place.xOf(place.firstLine + index * place.division)
                width: 1
                height: place.height
                color: Style.colorBorder
            }
        }

        Rectangle {
            objectName: "plotCursor"
            visible: !place.presenter.followNewData
                     && place.presenter.cursorTimeMs >= place.start
                     && place.presenter.cursorTimeMs <= place.start + place.span
            x: place.xOf(place.presenter.cursorTimeMs)
            width: 1
            height: place.height
            color: Style.colorPrimary
        }

        TvText {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Style.dimensionSpacing
            font.pixelSize: Style.fontSizeSmallPx
            color: Style.colorForegroundDisabled
            text: place.presenter.timePerDivisionMs + " ms/div"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => place.presenter.setCursorFromTimeValue(
                           0, place.start + mouse.x / place.width * place.span)
            onWheel: wheel => place.presenter.zoom(wheel.angleDelta.y > 0 ? 2 : -2)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing

        PlotPlace {
            objectName: "plotPlace1"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        PlotPlace {
            objectName: "plotPlace2"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        PlotPlace {
            objectName: "plotPlace3"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        TvDataLoggerControls {
            objectName: "dataLoggerControls"
            Layout.fillWidth: true
            presenter: dataLoggerPresenter
            settings: settingsPresenter
        }

        TvDataLoggerNavigator {
            objectName: "dataLoggerNavigator"
            Layout.fillWidth: true
            presenter: dataLoggerPresenter
        }
    }
}
