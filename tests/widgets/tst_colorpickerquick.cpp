// Runs the Qt Quick tests of the colour picker dialog in quick/.
#include "colorpickertypes.h"
#include "tavreltypes.h"
#include "temporarysettings.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qml_register_types_ColorPicker();
        // The dialog's menus are lists of the window's, which follow their rows through Tavrel.
        qml_register_types_Tavrel();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/modules"));
    }

private:
    // The history is kept in the settings.
    TestSupport::TemporarySettings m_settings;
};

QUICK_TEST_MAIN_WITH_SETUP(colorpicker, Setup)

#include "tst_colorpickerquick.moc"
