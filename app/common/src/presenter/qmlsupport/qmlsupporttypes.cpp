#include "qmlsupporttypes.h"

#include "highlighterwrapper.h"

#include <QQmlEngine>

void registerQmlSupportTypes()
{
    qmlRegisterType<HighlighterWrapper>("Tavrel", 1, 0, "ExprHighlighter");
}
