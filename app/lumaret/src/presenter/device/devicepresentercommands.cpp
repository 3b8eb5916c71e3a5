// The device presenter's firmware installation and its commands to the display.
#include "devicepresenter.h"

#include "communications.h"
#include "crashreporter.h"
#include "displaytouser.h"
#include "filespresenter.h"
#include "toastmanager.h"
#include "webbrowser.h"

#include <QCoreApplication>
#include <QDebug>

// ---- firmware --------------------------------------------------------------------------------

void DevicePresenter::compareSupportedAndDeviceFirmwareVersions()
{
    m_firmware.compare();
}

void DevicePresenter::updateAvailableFirmwareNewerThanDeviceFirmware()
{
    m_firmware.updateAvailableNewer();
}

void DevicePresenter::setNewFirmwareReadyForInstall(const QString &version,
                                                    const QString &filenamePath)
{
    m_firmware.setAvailable(version, filenamePath);
}

void DevicePresenter::startSoftwareUpdate(const QUrl &fileUrl)
{
    // A request made without a service ends here and is not kept for later; the check has to come
    // before m_comms is dereferenced below.
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting software update:" << fileUrl;
    // Handed to the communications thread, which runs the upload.
    m_comms->sendSoftwareUpdate(fileUrl.toLocalFile());
}

void DevicePresenter::startFactoryReset()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting factory reset";
    // The reset takes the same upload path as an ordinary update, with a fixed image expected
    // beside the executable. applicationDirPath() has no trailing separator, so the literal
    // supplies the slash.
    m_comms->sendSoftwareUpdate(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/factory.swu"));
}

// ---- commands --------------------------------------------------------------------------------

void DevicePresenter::lockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    // The lambda runs on the thread m_comms lives on: directly if that is the current thread,
    // queued otherwise. The lock code is captured by value because this method may have returned
    // by then. With m_comms as context object, Qt discards a queued call if the service is
    // destroyed first.
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->lockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::unlockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->unlockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::getLockStatus()
{
    if (!serviceAvailable("request dropped"))
        return;
    // Only the question is sent from here; nothing is returned to the caller, who must not expect
    // a status when this method returns.
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data()] { comms->getLockStatus(); }, Qt::AutoConnection);
}

void DevicePresenter::setOdometer(uint newKms, const QString &password)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), newKms, password] { comms->setOdometer(newKms, password); },
            Qt::AutoConnection);
}

void DevicePresenter::setTimeZone(const QString &timeZone)
{
    // Only announces the wish: there is no service check here, and the outcome rests with whatever
    // is connected to the signal.
    emit setTimeZoneRequested(timeZone);
}

void DevicePresenter::broadcastEvent(int id, double value)
{
    emit broadcastEventRequest(id, value);
}

void DevicePresenter::broadcastEventWithNotice(int id, double value, const QString &notice)
{
    // The call makes a round trip: the event is sent on the service's thread, where its result is
    // known, and handBack carries that result back for the notice. Nothing here waits for the
    // answer. The QPointer lets the return leg notice that the presenter has gone meanwhile.
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), id, value, notice, presenter = QPointer<DevicePresenter>(this)] {
                const bool taken = comms->broadcastEvent(id, value);
                handBack(presenter, [taken, notice] {
                    if (taken)
                        ToastManager::instance()->show(notice, ToastManager::Success, 3000);
                    else
                        qCWarning(displayToUser).noquote()
                                << tr("The display did not answer; nothing was done.");
                });
            },
            Qt::AutoConnection);
}

void DevicePresenter::setActiveScreen(int screen_index)
{
    qCInfo(presenterDevice) << "Setting active screen:" << screen_index;
    // A negative index such as -1 ends here before the service is even asked about, while 0 goes
    // on. The log line above is written in both cases.
    if (screen_index < 0 || !serviceAvailable("request dropped"))
        return;
    // Called by name, so the method must be known to Qt's meta-object system and the argument
    // types must match its signature. A mismatch shows only at run time, as a failed call.
    QMetaObject::invokeMethod(m_comms, "setActiveScreen", Qt::AutoConnection,
                              Q_ARG(int, screen_index));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                     bool testReceive)
{
    if (!serviceAvailable("request dropped"))
        return;
    // Always posted, even from the service's own thread, so this returns before the message is
    // handled. Qt copies the arguments into the event, which needs their types to be known to its
    // meta-type system.
    QMetaObject::invokeMethod(m_comms, "sendCanMessage", Qt::QueuedConnection,
                              Q_ARG(QString, device), Q_ARG(int, address),
                              Q_ARG(QList<uint>, data), Q_ARG(bool, testReceive));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data)
{
    sendCanMessage(device, address, data, false);
}

void DevicePresenter::ping()
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "ping", Qt::QueuedConnection);
}

void DevicePresenter::discover()
{
    if (!serviceAvailable("request dropped"))
        return;
    // The service has no such method; the request is dropped.
    QMetaObject::invokeMethod(m_comms, "discover", Qt::QueuedConnection);
}

void DevicePresenter::downloadDebugDiagnostics()
{
    if (!serviceAvailable("request dropped"))
        return;
    WebBrowser::open(QUrl(m_comms->getMonitorHost() + QStringLiteral("/diag")),
                     tr("the display's debug file"));
}

void DevicePresenter::uploadCrashReport()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(displayToUser).noquote() << tr("Uploading crash report...");
    // The report goes to the same /diag address that downloadDebugDiagnostics opens in the
    // browser. The message above tells that the upload starts, not how it ends.
    CrashReporter::send(m_comms->getMonitorHost() + QStringLiteral("/diag"), QString());
}

void DevicePresenter::deleteConfigImageFile(const QString &fileName)
{
    m_filesPresenter->deleteAssetsFile(fileName);
}

void DevicePresenter::deleteImageLibraryFile(const QString &fileName)
{
    m_filesPresenter->deleteLibraryFile(fileName);
}
