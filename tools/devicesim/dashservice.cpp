/*
 * Implements the display's own services: reading and replacing its two configuration documents,
 * setting the odometer and locking or unlocking. Each method passes a lambda to m_sim.answer, and
 * that lambda works on the device data through m_sim.state. SetOdometer goes further and, after a
 * successful change, updates the live channels so that clients watching the stream see the new
 * distance and challenge. Lock, Unlock and GetLockStatus share the locked flag in the device data,
 * and the first two also share the lock code.
 */
#include "dashservice.h"

#include "defaultdevice.h"

#include <google/protobuf/wrappers.pb.h>

#include <QDebug>

grpc::ServerUnaryReactor *DashService::GetConfig(Context *context, const Empty *,
                                                 api::DashFunctionConfig *response)
{
    return m_sim.answer(context, "GetConfig", {}, [&] {
        *response = m_sim.state.read([](const DeviceData &d) { return d.functionConfig; });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *DashService::PutConfig(Context *context,
                                                 const api::DashFunctionConfig *request, Empty *)
{
    const QString summary = QStringLiteral("%1 bytes").arg(request->ByteSizeLong());
    return m_sim.answer(context, "PutConfig", summary, [&] {
        // The assignment replaces the whole document and does not merge. A field absent from the
        // request falls back to its default and does not keep its old value.
        m_sim.state.write([&](DeviceData &d) { d.functionConfig = *request; });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *DashService::ReadDeviceConfig(Context *context, const Empty *,
                                                        api::DashDeviceConfig *response)
{
    return m_sim.answer(context, "ReadDeviceConfig", {}, [&] {
        *response = m_sim.state.read([](const DeviceData &d) { return d.deviceConfig; });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *
DashService::WriteDeviceConfig(Context *context, const api::DashDeviceConfig *request, Empty *)
{
    // The settings carry Wi-Fi and telemetry credentials: the log names only their size.
    const QString summary = QStringLiteral("%1 bytes").arg(request->ByteSizeLong());
    return m_sim.answer(context, "WriteDeviceConfig", summary, [&] {
        // As with PutConfig, the document is replaced as a whole, so a caller that changes one
        // setting has to send the others along with it.
        m_sim.state.write([&](DeviceData &d) { d.deviceConfig = *request; });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *DashService::SetOdometer(Context *context,
                                                   const api::OdometerSetRequest *request,
                                                   google::protobuf::BoolValue *response)
{
    // The summary names the requested distance and leaves out the code that came with it.
    return m_sim.answer(context, "SetOdometer", QStringLiteral("%1 km").arg(request->kilometers()),
                        [&] {
                            const QString code = QString::fromStdString(request->password());
                            // Stays empty unless a lowering is accepted. The test further down
                            // relies on this to tell whether there is a new challenge to publish.
                            QString nextChallenge;
                            // A raise needs no code; a lowering the one-time code of the current
                            // challenge, after which the challenge changes. A wrong code is an
                            // answer, not an error: the display says false.
                            const bool accepted = m_sim.state.write([&](DeviceData &d) {
                                // With 1000 km stored, a request for 1000 or 1200 is accepted
                                // whatever the code says, while 900 needs the right code. An equal
                                // value passes because the test is strictly less than.
                                if (request->kilometers() < d.odometerKm) {
                                    if (code.compare(DefaultDevice::odometerCode(d.odometerChallenge),
                                                     Qt::CaseInsensitive) != 0)
                                        return false;
                                    // Reached only after the code has matched, so a wrong guess
                                    // leaves both the challenge and the distance unchanged.
                                    nextChallenge = DefaultDevice::newOdometerChallenge();
                                    d.odometerChallenge = nextChallenge;
                                }
                                d.odometerKm = request->kilometers();
                                return true;
                            });
                            // The streams are updated after the write has returned, from the
                            // request and the local copy of the challenge. A refused request
                            // touches neither channel.
                            if (accepted)
                                m_sim.streams.setChannelBase(DefaultDevice::Odometer,
                                                             request->kilometers());
                            if (!nextChallenge.isEmpty()) {
                                m_sim.streams.setChannelTexts(DefaultDevice::OdometerChallenge,
                                                              { nextChallenge });
                                // The code is calculated again from the challenge, since the
                                // device data stores the challenge alone.
                                if (m_sim.log.echoes())
                                    qInfo().noquote()
                                            << "Odometer challenge" << nextChallenge << "- code"
                                            << DefaultDevice::odometerCode(nextChallenge);
                            }
                            response->set_value(accepted);
                            return grpc::Status::OK;
                        });
}

grpc::ServerUnaryReactor *DashService::Lock(Context *context, const api::LockRequest *request,
                                            Empty *)
{
    // The summary is left empty so that the lock code does not appear in it. Unlock does the same.
    return m_sim.answer(context, "Lock", {}, [&] {
        return m_sim.state.write([&](DeviceData &d) {
            // The display takes the code the user chose; unlocking must repeat it.
            if (request->lockcode().empty())
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "Empty lock code");
            // A second Lock cannot replace the first code; the display must be unlocked before a
            // new one is taken. As the empty code is tested earlier, sending one to a locked
            // display gives INVALID_ARGUMENT and not FAILED_PRECONDITION.
            if (d.locked)
                return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "Already locked");
            d.lockCode = QString::fromStdString(request->lockcode());
            d.locked = true;
            return grpc::Status::OK;
        });
    });
}

grpc::ServerUnaryReactor *DashService::Unlock(Context *context, const api::UnlockRequest *request,
                                              Empty *)
{
    return m_sim.answer(context, "Unlock", {}, [&] {
        return m_sim.state.write([&](DeviceData &d) {
            // The comparison is exact, case included, unlike that of the odometer code. The locked
            // flag is not consulted and the code is kept after unlocking, so repeating a
            // successful Unlock succeeds again until another Lock sets a new code.
            if (QString::fromStdString(request->lockcode()) != d.lockCode)
                return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "Invalid lock code");
            d.locked = false;
            return grpc::Status::OK;
        });
    });
}

grpc::ServerUnaryReactor *DashService::GetLockStatus(Context *context, const Empty *,
                                                     api::LockStatus *response)
{
    return m_sim.answer(context, "GetLockStatus", {}, [&] {
        response->set_islocked(m_sim.state.read([](const DeviceData &d) { return d.locked; }));
        return grpc::Status::OK;
    });
}
