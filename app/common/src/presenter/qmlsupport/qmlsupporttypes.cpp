/*
 * Makes two classes creatable in QML; HighlighterWrapper goes by the name ExprHighlighter there.
 */
#include "qmlsupporttypes.h"

#include "colorvalue.h"
#include "highlighterwrapper.h"

#include <QQmlEngine>

void registerQmlSupportTypes()
{
    const char *uri = "Tavrel";
    qmlRegisterType<HighlighterWrapper>(uri, 1, 0, "ExprHighlighter");
    qmlRegisterType<ColorValue>(uri, 1, 0, "ColorValue");
}
