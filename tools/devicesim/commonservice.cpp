/*
 * Implements the device's common gRPC backend on top of the simulator's shared context. A unary
 * call hands m_sim.answer its name, a short text summary of the request and a lambda, and returns
 * the reactor it gets back; the lambda does the work and yields the status of the call. Inside the
 * lambdas, stored device data is reached through m_sim.state.read or write, and live data through
 * m_sim.streams. The lambdas capture locals and parameters by reference, so they are valid only
 * while the method is still on the stack. The four stream calls bypass answer and wrap an opened
 * source with m_sim.stream.
 */
#include "commonservice.h"

#include <QDateTime>

namespace {

// Reads the string as UTF-8, the encoding of protobuf text fields. Binary payloads go through
// bytes() instead, because decoding them as text would alter them.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The explicit size keeps zero bytes inside a payload; without it the copy would end at the first
// one. The result owns its data, so it may outlive the request.
QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Keeps the order and the duplicates of the request, one entry for each requested name; an empty
// request gives an empty list.
QStringList namesOf(const api::FileNames &request)
{
    QStringList list;
    for (const std::string &name : request.name())
        list.append(text(name));
    return list;
}

// Reads the names through references, so the file contents are not copied just to list them.
QStringList namesOf(const api::FileDatas &request)
{
    QStringList list;
    for (const api::FileData &file : request.files())
        list.append(text(file.name()));
    return list;
}

// CanFrame is filled by position, so the order of the values here must follow the order of its
// fields.
CanFrame frameOf(const api::CANBusMsg &msg)
{
    return { text(msg.device()), msg.id(), bytes(msg.data()), msg.extendedid() };
}

// A message on can0 with id 256 and the data bytes 1 and 2 becomes "can0 0x100 [01 02]". Without
// data the brackets stay, with nothing between them.
QString describe(const api::CANBusMsg &msg)
{
    return QStringLiteral("%1 0x%2 [%3]")
            .arg(text(msg.device()))
            .arg(msg.id(), 0, 16)
            .arg(QString::fromLatin1(bytes(msg.data()).toHex(' ')));
}

} // namespace

grpc::ServerUnaryReactor *CommonService::GetVersion(Context *context, const Empty *,
                                                    api::VersionValue *response)
{
    // The inner lambda returns the version by value, so the response is filled from a copy and
    // holds no reference into the device data.
    return m_sim.answer(context, "GetVersion", {}, [&] {
        *response = m_sim.state.read([](const DeviceData &d) { return d.version; });
        return grpc::Status::OK;
    });
}

// Size and SHA-1 are worked out from the stored bytes on each call, so there is no second record
// of them to keep in step when a file is uploaded or removed. The response is filled inside the
// read because the iterators point into the map itself.
grpc::ServerUnaryReactor *CommonService::ListFiles(Context *context, const Empty *,
                                                   api::FileInfos *response)
{
    return m_sim.answer(context, "ListFiles", {}, [&] {
        m_sim.state.read([&](const DeviceData &d) {
            for (auto it = d.files.begin(); it != d.files.end(); ++it) {
                api::FileInfo *info = response->add_fileinfo();
                info->set_name(it.key().toStdString());
                info->set_size(quint64(it.value().size()));
                info->set_sha1sum(SimulatorState::sha1Hex(it.value()).toStdString());
            }
        });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::UploadFiles(Context *context,
                                                     const api::FileDatas *request, Empty *)
{
    // The summary covers the whole request and is built before the one-file check. A refused call
    // with two files therefore still describes both, as in "a.bin (10 bytes), b.bin (4 bytes)".
    QStringList summary;
    for (const api::FileData &file : request->files())
        summary.append(
                QStringLiteral("%1 (%2 bytes)").arg(text(file.name())).arg(file.data().size()));
    return m_sim.answer(
            context, "UploadFiles", summary.join(QStringLiteral(", ")), namesOf(*request), [&] {
                // The device takes one file per call, in fixed folders; anything else is refused
                // whole.
                if (request->files_size() != 1)
                    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "One file per call");
                const api::FileData &file = request->files(0);
                // The name is tested before the write begins, so a refused upload leaves the
                // stored files as they were.
                if (!SimulatorState::isStorableName(text(file.name())))
                    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                        "Invalid file name: " + file.name());
                m_sim.state.write([&](DeviceData &d) {
                    // insert replaces the content already held under the same name, so uploading a
                    // file again overwrites it.
                    d.files.insert(text(file.name()), bytes(file.data()));
                });
                return grpc::Status::OK;
            });
}

grpc::ServerUnaryReactor *CommonService::DownloadFiles(Context *context,
                                                       const api::FileNames *request,
                                                       api::FileDatas *response)
{
    const QStringList names = namesOf(*request);
    return m_sim.answer(context, "DownloadFiles", names.join(QStringLiteral(", ")), names, [&] {
        // The reply mode, the lookup and the copying all use the same read, and the status made in
        // here is passed out through read and then answer as the result of the call.
        return m_sim.state.read([&](const DeviceData &d) {
            // The device reads one name per call: it refuses a request with more, unless it is
            // the kind that answers the first name alone.
            if (request->name_size() == 0 ||
                (request->name_size() > 1 && d.downloadReply != DownloadReply::FirstOnly))
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "One file per call");
            const std::string &name = request->name(0);
            // The lookup comes before the reply mode is applied. Even NoFiles, which answers OK
            // with an empty list, therefore needs a name that exists; an unknown one gives
            // NOT_FOUND in all modes.
            const auto it = d.files.find(text(name));
            if (it == d.files.end())
                return grpc::Status(grpc::StatusCode::NOT_FOUND, "File not found: " + name);
            const std::string data = it->toStdString();
            const std::string other = d.otherName.toStdString();
            auto add = [response](const std::string &n, const std::string &content) {
                api::FileData *file = response->add_files();
                file->set_name(n);
                file->set_data(content);
            };
            // Take a request for "a" while otherName is "b". Normal and FirstOnly send a; TwoFiles
            // sends a and b, both with the content of a; OtherName sends that content under the
            // name b alone. A request with several names gets this far only in FirstOnly mode.
            switch (d.downloadReply) {
            case DownloadReply::Normal:
            case DownloadReply::FirstOnly:
                add(name, data);
                break;
            case DownloadReply::NoFiles:
                break;
            case DownloadReply::TwoFiles:
                add(name, data);
                add(other, data);
                break;
            case DownloadReply::OtherName:
                add(other, data);
                break;
            }
            return grpc::Status::OK;
        });
    });
}

// The content has its own field in the device data, apart from the file map. ListFiles does not
// report it, and RemoveFiles cannot delete it.
grpc::ServerUnaryReactor *CommonService::DownloadChannelDatabase(Context *context, const Empty *,
                                                                 api::FileData *response)
{
    return m_sim.answer(context, "DownloadChannelDatabase", {}, [&] {
        response->set_name("channels.db");
        response->set_data(m_sim.state.read(
                [](const DeviceData &d) { return d.channelDatabase.toStdString(); }));
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::DownloadPreferences(Context *context, const Empty *,
                                                             api::FileData *response)
{
    return m_sim.answer(context, "DownloadPreferences", {}, [&] {
        response->set_name("channels-prefs.db");
        response->set_data(
                m_sim.state.read([](const DeviceData &d) { return d.preferences.toStdString(); }));
        return grpc::Status::OK;
    });
}

// Replaces the stored document with the bytes as received and ignores the file name in the
// request. DownloadPreferences hands the same bytes back under its own fixed name.
grpc::ServerUnaryReactor *CommonService::UploadPreferences(Context *context,
                                                           const api::FileData *request, Empty *)
{
    return m_sim.answer(context, "UploadPreferences",
                        QStringLiteral("%1 bytes").arg(request->data().size()), [&] {
                            m_sim.state.write(
                                    [&](DeviceData &d) { d.preferences = bytes(request->data()); });
                            return grpc::Status::OK;
                        });
}

grpc::ServerUnaryReactor *CommonService::RemoveFiles(Context *context,
                                                     const api::FileNames *request, Empty *)
{
    const QStringList names = namesOf(*request);
    return m_sim.answer(context, "RemoveFiles", names.join(QStringLiteral(", ")), names, [&] {
        // Names the device does not hold are ignored, as a file system removal would.
        m_sim.state.write([&](DeviceData &d) {
            // A name given twice is harmless, since the second removal finds nothing. An empty
            // request changes nothing and still succeeds.
            for (const std::string &name : request->name())
                d.files.remove(text(name));
        });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::PutActiveScreen(Context *context,
                                                         const api::ActiveScreen *request, Empty *)
{
    return m_sim.answer(context, "PutActiveScreen", QString::number(request->screenindex()), [&] {
        m_sim.state.write([&](DeviceData &d) { d.activeScreen = int(request->screenindex()); });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::PutStaticScreen(Context *context,
                                                         const api::StaticScreen *request, Empty *)
{
    return m_sim.answer(context, "PutStaticScreen", QString::number(request->type()), [&] {
        m_sim.state.write([&](DeviceData &d) { d.staticScreen = int(request->type()); });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::BroadcastEvent(Context *context,
                                                        const api::EventWithValue *request, Empty *)
{
    // The id is padded to eight hexadecimal digits: id 256 with value 1 reads "0x00000100 1".
    const QString summary = QStringLiteral("0x%1 %2")
                                    .arg(request->id(), 8, 16, QLatin1Char('0'))
                                    .arg(request->value());
    return m_sim.answer(context, "BroadcastEvent", summary, [&] {
        // The state keeps a growing list of the events received, in order of arrival, separate
        // from the live stream fed below.
        m_sim.state.write([&](DeviceData &d) {
            d.broadcastEvents.append({ request->id(), request->value() });
        });
        // The display raises the event, so it shows up among the live events.
        m_sim.streams.addEvent(request->id(), request->value());
        return grpc::Status::OK;
    });
}

// Records the frame in the device data and does nothing else with it. It is not put on the receive
// stream, which is fed by CanMsgRxInject.
grpc::ServerUnaryReactor *CommonService::CanMsgTx(Context *context, const api::CANBusMsg *request,
                                                  Empty *)
{
    return m_sim.answer(context, "CanMsgTx", describe(*request), [&] {
        m_sim.state.write([&](DeviceData &d) { d.transmittedCanFrames.append(frameOf(*request)); });
        return grpc::Status::OK;
    });
}

// The counterpart of CanMsgTx: the frame goes to the receive stream and leaves no record in the
// device data. pushCanFrames takes a list, hence the inner braces around a single frame.
grpc::ServerUnaryReactor *CommonService::CanMsgRxInject(Context *context,
                                                        const api::CANBusMsg *request, Empty *)
{
    return m_sim.answer(context, "CanMsgRxInject", describe(*request), [&] {
        m_sim.streams.pushCanFrames({ frameOf(*request) });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::SetTime(Context *context, const api::DateTime *request,
                                                 Empty *)
{
    const QString iso = text(request->iso8601());
    return m_sim.answer(context, "SetTime", iso, [&] {
        // The parsed time is used for the check alone. What gets stored is the text as sent, so
        // its UTC offset and fraction of a second are preserved. An empty or malformed text is
        // refused and adds nothing to the list.
        if (!QDateTime::fromString(iso, Qt::ISODateWithMs).isValid())
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                "Invalid ISO 8601 time: " + request->iso8601());
        m_sim.state.write([&](DeviceData &d) { d.receivedTimes.append(iso); });
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::SetTimeZone(Context *context, const api::TimeZone *request,
                                                     Empty *)
{
    const QString zone = text(request->zone());
    return m_sim.answer(context, "SetTimeZone", zone, [&] {
        // The test against the known zones and the assignment stay together in one write. The
        // match is exact, case included, and an unknown zone leaves the current one in place.
        return m_sim.state.write([&](DeviceData &d) {
            if (!d.timeZones.contains(zone))
                return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                    "Unknown time zone: " + request->zone());
            d.timeZone = zone;
            return grpc::Status::OK;
        });
    });
}

grpc::ServerUnaryReactor *CommonService::GetTimeZone(Context *context, const Empty *,
                                                     api::TimeZone *response)
{
    return m_sim.answer(context, "GetTimeZone", {}, [&] {
        response->set_zone(
                m_sim.state.read([](const DeviceData &d) { return d.timeZone.toStdString(); }));
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::ListTimeZones(Context *context, const Empty *,
                                                       api::TimeZones *response)
{
    return m_sim.answer(context, "ListTimeZones", {}, [&] {
        // The lambda returns the list by value, so the loop walks a copy and not the device's own
        // list.
        for (const QString &zone :
             m_sim.state.read([](const DeviceData &d) { return d.timeZones; }))
            response->add_zones(zone.toStdString());
        return grpc::Status::OK;
    });
}

grpc::ServerUnaryReactor *CommonService::Rs232SendLine(Context *context,
                                                       const api::Rs232Payload *request, Empty *)
{
    // Built ahead of the answer call because the summary shows, in hexadecimal, the same bytes
    // that the lambda stores and loops back.
    QByteArray line;
    // One element of the payload carries one byte. The mask keeps the low eight bits, so 0x141 is
    // sent as 0x41.
    for (quint32 value : request->data())
        line.append(char(value & 0xff));
    return m_sim.answer(context, "Rs232SendLine", QString::fromLatin1(line.toHex(' ')), [&] {
        m_sim.state.write([&](DeviceData &d) { d.serialLines.append(line); });
        // The bench display's port is looped back: what goes out comes in again.
        m_sim.streams.pushSerial(line);
        return grpc::Status::OK;
    });
}

// This and the other three stream methods ignore both parameters, so nothing in a request can
// narrow what the client receives. They differ in the source they open and in the name passed with
// it.
grpc::ServerWriteReactor<api::SignalValues> *CommonService::LiveValueStream(Context *,
                                                                            const Empty *)
{
    return m_sim.stream("LiveValueStream", m_sim.streams.openLiveValues());
}

grpc::ServerWriteReactor<api::Notification> *CommonService::NotificationStream(Context *,
                                                                               const Empty *)
{
    return m_sim.stream("NotificationStream", m_sim.streams.openNotifications());
}

grpc::ServerWriteReactor<api::CANRxMsgGroup> *CommonService::CanMsgRxStream(Context *,
                                                                            const Empty *)
{
    return m_sim.stream("CanMsgRxStream", m_sim.streams.openCanFrames());
}

grpc::ServerWriteReactor<api::Rs232Payload> *CommonService::Rs232RxStream(Context *, const Empty *)
{
    return m_sim.stream("Rs232RxStream", m_sim.streams.openSerial());
}
