#include "threaddescription.h"

#include <pthread.h>

#include <QThread>

void setCurrentThreadDescription(const QString &description)
{
    QThread::currentThread()->setObjectName(description);
    // The kernel refuses names longer than its 15-byte buffer instead of cutting them.
    QString shortened = description;
    while (shortened.toUtf8().size() > 15)
        shortened.chop(1);
    pthread_setname_np(pthread_self(), shortened.trimmed().toUtf8().constData());
}
