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

        // The settings read and written apart from the loops below, which qmllint cannot follow.
        function storedSetting(key) {
            return Published.settingsPresenter.read("liveplot" + livePlot.number + key)
        }

        function storeSetting(key, text) {
            Published.settingsPresenter.write("liveplot" + livePlot.number + key, text)
        }
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 80

        Component.onCompleted: {
            const stored = {}
            for (let i = 0; i < keys.length; ++i) {
                const text = livePlot.storedSetting(keys[i])
                if (typeof text !== "string" || text === "")
                    continue
                try {
                    stored[members[i]] = JSON.parse(text)
                } catch (error) {
                    console.warn("Ignoring the stored setting liveplot" + number + keys[i])
                }
            }
            loadSettings(stored)
        }

        onSettingsChanged: {
            const current = getSettings()
            for (let i = 0; i < keys.length; ++i)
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
