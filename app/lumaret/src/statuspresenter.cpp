/*
 * Forwards each call synchronously as signals; a failure goes out as both.
 */
#include "statuspresenter.h"

void StatusPresenter::showMessage(const QString &message)
{
    emit newMessage(message);
}

void StatusPresenter::showFailure(const QString &message)
{
    emit newMessage(message);
    emit newFailure(message);
}

#include "moc_statuspresenter.cpp"
