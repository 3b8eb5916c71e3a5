#include "statuspresenter.h"

void StatusPresenter::showMessage(const QString &message)
{
    emit newMessage(message);
}

#include "moc_statuspresenter.cpp"
