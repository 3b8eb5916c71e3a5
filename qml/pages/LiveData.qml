import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Tavrel.Views

// The live plots over the data logger: three time plots whose channels and value ranges are
// kept in the settings, the control panel while the view is paused, and the navigator of the
// logged span.
TvPage {

    // A plot whose settings live under "liveplot<number>ids", "…valueMin", "…valueMax" and
    // "…autoscaleIndex", each as the JSON text of its value.
    component LivePlot: TvDataLoggerTimePlot {
        id: livePlot

        required property int number
        readonly property list<string> keys: ["ids", "valueMin", "valueMax", "autoscaleIndex"]
        readonly property list<string> members: ["plottedIds", "valueMin", "valueMax", "autoscaleIndex"]

        presenter: Published.dataLoggerPresenter
        hasSettings: true

        // The plot's settings, kept under its number.
        function storedSetting(key: string): var {
            return Published.settingsPresenter.read("liveplot" + livePlot.number + key)
        }

        function storeSetting(key: string, text: string) {
            Published.settingsPresenter.write("liveplot" + livePlot.number + key, text)
        }
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 80

        // The value stored under the key, undefined where none or no readable one is.
        function storedValue(key: string): var {
            const text = livePlot.storedSetting(key)
            if (typeof text !== "string" || text === "")
                return undefined
            try {
                return JSON.parse(text)
            } catch (error) {
                console.warn("Ignoring the stored setting liveplot" + number + key)
                return undefined
            }
        }

        Component.onCompleted: {
            var stored = {}
            for (var i = 0; i < keys.length; ++i) {
                var value = livePlot.storedValue(keys[i])
                if (value !== undefined)
                    stored[members[i]] = value
            }
            loadSettings(stored)
        }

        onSettingsChanged: {
            var current = getSettings()
            for (var i = 0; i < keys.length; ++i)
                livePlot.storeSetting(keys[i], JSON.stringify(current[members[i]]))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing

        LivePlot {
            objectName: "livePlot1"
            number: 1
        }

        LivePlot {
            objectName: "livePlot2"
            number: 2
        }

        LivePlot {
            objectName: "livePlot3"
            number: 3
        }

        TvDataLoggerControls {
            objectName: "dataLoggerControls"
            Layout.fillWidth: true
            presenter: Published.dataLoggerPresenter
            settings: Published.settingsPresenter
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 2 * Style.dimensionSpacing

            // The control panel, with its own pause button, shows only while paused; this one
            // pauses the live view.
            TvButton {
                objectName: "livePauseButton"
                visible: !Published.dataLoggerPresenter.paused
                text: qsTr("Pause")
                onClicked: Published.dataLoggerPresenter.set_paused(true)
            }

            TvDataLoggerNavigator {
                objectName: "dataLoggerNavigator"
                Layout.fillWidth: true
                presenter: Published.dataLoggerPresenter
            }
        }
    }
}
