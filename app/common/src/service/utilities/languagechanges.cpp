/*
 * Filters the application object's events and turns each LanguageChange that the object itself
 * receives into one changed() signal.
 */
#include "languagechanges.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

LanguageChanges::LanguageChanges(QObject *application) : QObject(application)
{
    // The application object hears of every translator it gains, loses or sees reloaded.
    application->installEventFilter(this);
}

LanguageChanges *LanguageChanges::instance()
{
    // The application object owns the instance; when it deletes it the pointer turns null instead
    // of dangling.
    static QPointer<LanguageChanges> one;
    if (!one && QCoreApplication::instance())
        one = new LanguageChanges(QCoreApplication::instance());
    return one;
}

bool LanguageChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    // The event is never consumed, so the application still handles it.
    return false;
}

#include "moc_languagechanges.cpp"
