#include "qmlsupporttypes.h"

#include "colorpickertypes.h"
#include "highlighterwrapper.h"

#include <QQmlEngine>

void registerQmlSupportTypes()
{
    registerColorPickerTypes();
    qmlRegisterType<HighlighterWrapper>("Tavrel", 1, 0, "ExprHighlighter");
}
