/*
 * Hands an address to the replaceable opener, or to the desktop when none is set, and warns the
 * user if that reports failure.
 */
#include "webbrowser.h"

#include "displaytouser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>

namespace WebBrowser {

namespace {

QMutex openerMutex;
Opener opener;

}

bool open(const QUrl &url, const QString &what)
{
    Opener current;
    {
        // The lock covers only the copy: an opener that calls setOpener itself would otherwise
        // deadlock on this non-recursive mutex.
        QMutexLocker locker(&openerMutex);
        current = opener;
    }
    if (current ? current(url) : QDesktopServices::openUrl(url))
        return true;
    qCWarning(displayToUser).noquote()
            << QCoreApplication::translate("WebBrowser",
                                           "No web browser could be started to show %1 (%2).")
                       .arg(what, url.toDisplayString());
    return false;
}

void setOpener(Opener replacement)
{
    QMutexLocker locker(&openerMutex);
    opener = std::move(replacement);
}

}
