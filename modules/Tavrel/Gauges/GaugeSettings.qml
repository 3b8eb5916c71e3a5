import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Gauges
import Tavrel.Helpers
import Tavrel.UIComponents

// The settings of one gauge: the properties every gauge has, and under the type's name the fields
// of the gauge's own type.
ColumnLayout {
    id: settings

    property string path
    property int configType: ConfigurationPresenter.Function
    // Per-field changes of the gauge properties, such as the types a place does not offer.
    property var overrides: ({})

    // The field that holds each type's own settings, by type number.
    readonly property list<string> typeFields: [ "", "barConfig", "cameraConfig", "dialConfig", "imageConfig",
        "valueConfig", "textConfig", "timeConfig", "croppedImageConfig", "colourFadeConfig",
        "multiImageConfig", "statusConfig", "croppedCircularImageConfig", "layerGroupConfig" ]
    readonly property int type: typeField.value || 0
    readonly property string typePath: path !== "" && (typeFields[type] || "") !== ""
                                       ? path + "." + typeFields[type] : ""

    spacing: Style.dimensionSpacing * 2

    ConfigField {
        id: typeField
        root: config.root
        path: settings.path !== "" ? settings.path + ".type" : ""
    }

    // A dial or cropped circular image is as large as its image: choosing the image, or the type
    // on a gauge that has one, sets the gauge's size to the image's.
    ConfigField {
        id: sizingImage
        // The gauge and the file name last seen, so that showing another gauge resizes nothing.
        property string seenGauge
        property var seenName

        root: config.root
        path: settings.type === GaugeType.Dial ? settings.path + ".dialConfig.fileName"
            : settings.type === GaugeType.CroppedCircularImage ? settings.path + ".croppedCircularImageConfig.fileName" : ""
        onValueChanged: (name) => {
            if (settings.path === seenGauge && name !== seenName && name)
                settings.fitToImage(name)
            seenGauge = settings.path
            seenName = name
        }
    }

    function fitToImage(fileName) {
        const size = files.readImageSize(fileName)
        if (size.width <= 0 || size.height <= 0
                || (size.width === (ConfigSchema.value(config.root, settings.path + ".w") || 0)
                    && size.height === (ConfigSchema.value(config.root, settings.path + ".h") || 0)))
            return
        config.startUndoGroup(settings)
        config.modify(settings, ConfigurationCommand.Edit, settings.path + ".w", size.width)
        config.modify(settings, ConfigurationCommand.Edit, settings.path + ".h", size.height)
        config.endUndoGroup(settings)
    }

    ConfigMessageEditor {
        objectName: "gaugeProperties"
        Layout.fillWidth: true
        path: settings.path
        configType: settings.configType
        exclude: {
            const fields = settings.typeFields
            return fields.filter(f => f !== "")
        }
        overrides: settings.overrides
    }

    TvText {
        visible: settings.typePath !== ""
        Layout.topMargin: Style.dimensionSpacing
        color: Style.colorForegroundActive
        font.pixelSize: Style.fontSizeLargePx
        text: qsTranslate("SchemaHints", ConfigSchema.enumText(config.root, "GaugeType", settings.type))
    }

    Loader {
        objectName: "typeSettings"
        Layout.fillWidth: true
        Layout.leftMargin: Style.dimensionSpacing * 4
        active: settings.typePath !== ""
        sourceComponent: ConfigMessageEditor {
            path: settings.typePath
            configType: settings.configType
        }
    }
}
