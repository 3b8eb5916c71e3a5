/*
 * Passes the pages' requests on to the communications object, which does the work on its own
 * thread. Apart from broadcastEventWithNotice, the methods first ask serviceAvailable and drop the
 * request when it says no. Most calls go through QMetaObject::invokeMethod, with the arguments
 * copied, so they outlive the caller. Only broadcastEventWithNotice brings an outcome back here;
 * the others return without waiting for one.
 */
#include "devicecommands.h"

#include "communications.h"
#include "crashreporter.h"
#include "devicelink.h"
#include "displaytouser.h"
#include "toastmanager.h"
#include "webbrowser.h"

#include <QDebug>

using DeviceLink::handBack;
using DeviceLink::serviceAvailable;

DeviceCommands::DeviceCommands(communications *comms, QObject *owner)
    : m_comms(comms), m_owner(owner)
{
}

// ---- firmware installation -------------------------------------------------------------------

void DeviceCommands::startSoftwareUpdate(const QUrl &fileUrl)
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    qCInfo(presenterDevice) << "starting software update:" << fileUrl;
    // Handed to the communications thread, which runs the upload.
    m_comms->sendSoftwareUpdate(fileUrl.toLocalFile());
}

void DeviceCommands::startFactoryReset()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    qCInfo(presenterDevice) << "starting factory reset";
    // A factory reset is an installation too: it sends factory.swu from the application's own
    // folder down the same way as an update the user picked.
    m_comms->sendSoftwareUpdate(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/factory.swu"));
}

// ---- commands --------------------------------------------------------------------------------

void DeviceCommands::lockDevice(const QString &lockCode)
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    // The call is posted to the object the lambda uses, and Qt discards calls still pending for a
    // destroyed object, so the raw pointer does not outlive it in the queue.
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->lockDevice(lockCode); },
            Qt::AutoConnection);
}

void DeviceCommands::unlockDevice(const QString &lockCode)
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->unlockDevice(lockCode); },
            Qt::AutoConnection);
}

void DeviceCommands::getLockStatus()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data()] { comms->getLockStatus(); }, Qt::AutoConnection);
}

void DeviceCommands::setOdometer(uint newKms, const QString &password)
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), newKms, password] { comms->setOdometer(newKms, password); },
            Qt::AutoConnection);
}

// Makes a round trip: the event is sent on the communications thread, then handBack takes the
// result to the owner's thread, where the notice is shown.
void DeviceCommands::broadcastEventWithNotice(int id, double value, const QString &notice)
{
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), id, value, notice, owner = m_owner] {
                // Filled in by sendEvent and copied into the inner lambda; it becomes a translated
                // sentence only on the owner's thread.
                TextParts failure;
                const bool taken = comms->sendEvent(id, value, &failure);
                handBack(owner, [taken, notice, failure] {
                    if (taken)
                        ToastManager::instance()->show(notice, ToastManager::Success, 3000);
                    else
                        qCWarning(displayToUser).noquote()
                                << tr("The display did not take it (%1); nothing was done.")
                                           .arg(failure.toString());
                });
            },
            Qt::AutoConnection);
}

void DeviceCommands::setActiveScreen(int screenIndex)
{
    qCInfo(presenterDevice) << "Setting active screen:" << screenIndex;
    // Negative indexes such as -1 stop here, while 0 is passed on. There is no upper bound at this
    // point.
    if (screenIndex < 0 || !serviceAvailable(m_comms, "request dropped"))
        return;
    // Called by name, so the method is looked up at run time: renaming it or changing its
    // parameter type still compiles, but the call then fails with no more than a logged warning.
    QMetaObject::invokeMethod(m_comms, "setActiveScreen", Qt::AutoConnection,
                              Q_ARG(int, screenIndex));
}

void DeviceCommands::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                    bool testReceive)
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    // Queued even when the caller is already on the communications thread, so this returns before
    // the frame is handled. The argument types must be known to Qt's meta-type system to be copied
    // into the queue.
    QMetaObject::invokeMethod(m_comms, "sendCanMessage", Qt::QueuedConnection,
                              Q_ARG(QString, device), Q_ARG(int, address),
                              Q_ARG(QList<uint>, data), Q_ARG(bool, testReceive));
}

void DeviceCommands::ping()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "ping", Qt::QueuedConnection);
}

void DeviceCommands::discover()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    // The service has no such method; the request is dropped.
    QMetaObject::invokeMethod(m_comms, "discover", Qt::QueuedConnection);
}

void DeviceCommands::downloadDebugDiagnostics()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    // Does not go through the communications thread: the browser fetches the page from the monitor
    // host itself.
    WebBrowser::open(QUrl(m_comms->getMonitorHost() + QStringLiteral("/diag")),
                     tr("the display's debug file"));
}

void DeviceCommands::uploadCrashReport()
{
    if (!serviceAvailable(m_comms, "request dropped"))
        return;
    qCInfo(displayToUser).noquote() << tr("Uploading crash report...");
    // Uses the same address that downloadDebugDiagnostics opens in the browser.
    CrashReporter::send(m_comms->getMonitorHost() + QStringLiteral("/diag"), QString());
}
