// The display simulator as a process: serves the device's ports on loopback until SIGINT/SIGTERM.

#include "defaultdevice.h"
#include "devicesimulator.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

namespace {

// Element 0 is watched by the event loop, element 1 is written by the signal handler. A global
// because the handler gets nothing but the signal number.
int signalPipe[2] = { -1, -1 };

// Runs in signal context, where only async-signal-safe calls such as write are allowed; quitting
// the application has to wait for the event loop.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Reads ROUTE:SETTING[,SETTING...] into a fault of that route; false on anything unknown.
bool parseHttpFault(const QString &text, QString *route, HttpFault *fault)
{
    // The first colon ends the route: "/logs/:status=503,times=2" gives the route "/logs/" and two
    // settings. A missing colon or an empty route is refused, while a route with no settings
    // passes with the fault's defaults.
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return false;
    *route = text.left(colon);
    for (const QString &setting : text.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
        // A bare word such as "silent" has an empty value, which the flags require: "silent=1" is
        // refused, and so is "status" without a number.
        const QString key = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        bool ok = true;
        if (key == QLatin1String("status"))
            fault->status = value.toInt(&ok);
        else if (key == QLatin1String("delay"))
            fault->delayMs = value.toInt(&ok);
        else if (key == QLatin1String("times"))
            fault->times = value.toInt(&ok);
        else if (key == QLatin1String("cut"))
            fault->cutBodyAt = value.toLongLong(&ok);
        else if (key == QLatin1String("silent") && value.isEmpty())
            fault->silent = true;
        else if (key == QLatin1String("drop") && value.isEmpty())
            fault->dropConnection = true;
        else if (key == QLatin1String("nolength") && value.isEmpty())
            fault->withoutLength = true;
        else
            ok = false;
        // Settings before the bad one are already stored by now, so the caller must not use the
        // fault after false.
        if (!ok)
            return false;
    }
    return true;
}

quint16 portOption(const QCommandLineParser &parser, const QString &name, bool *ok)
{
    // The range is checked before narrowing, which would otherwise wrap: 65616 would become port
    // 80. A negative number or text already fails in toUInt, and 0 passes.
    const uint value = parser.value(name).toUInt(ok);
    *ok = *ok && value <= 65535;
    return quint16(value);
}

} // namespace

// Sets up in a fixed order: options, faults, the servers, then the signal handling that ends the
// event loop. Returns 2 for a bad command line, 1 when the servers or the signal pipe cannot be
// set up, and otherwise the event loop's code.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumaret-devicesim"));

    const DeviceSimulator::Ports device = DeviceSimulator::devicePorts();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated display device on loopback"));
    parser.addHelpOption();
    parser.addOptions({
            { QStringLiteral("grpc-port"), QStringLiteral("gRPC port (0: any free port)."),
              QStringLiteral("port"), QString::number(device.grpc) },
            { QStringLiteral("firmware-port"),
              QStringLiteral("Firmware upload and WebSocket port."), QStringLiteral("port"),
              QString::number(device.firmware) },
            { QStringLiteral("log-port"), QStringLiteral("Log server port."),
              QStringLiteral("port"), QString::number(device.logs) },
            { QStringLiteral("diag-port"), QStringLiteral("Diagnostics port."),
              QStringLiteral("port"), QString::number(device.diag) },
            { QStringLiteral("channels-db"), QStringLiteral("File served as the channel database."),
              QStringLiteral("path") },
            { QStringLiteral("live-interval-ms"),
              QStringLiteral("Milliseconds between live-value batches."), QStringLiteral("ms"),
              QStringLiteral("50") },
            { QStringLiteral("can-buses"),
              QStringLiteral("Comma-separated buses of the steady CAN traffic."),
              QStringLiteral("names"), QStringLiteral("can0,can1") },
            { QStringLiteral("can-rate"),
              QStringLiteral("Frames a second on each bus of the steady traffic (0: none)."),
              QStringLiteral("frames"), QStringLiteral("20") },
            { QStringLiteral("serial-period-ms"),
              QStringLiteral("Milliseconds between two lines on the serial port (0: none)."),
              QStringLiteral("ms"), QStringLiteral("1000") },
            { QStringLiteral("quiet"), QStringLiteral("Do not log each request.") },
            { QStringLiteral("fault"),
              QStringLiteral(
                      "Fail calls of a gRPC method: METHOD[#N][@FILE]:CODE[:TIMES[:MESSAGE]], "
                      "the status code as a number, TIMES -1 for every call, #N from the "
                      "N-th call on, @FILE only calls naming that file (repeatable)."),
              QStringLiteral("fault") },
            { QStringLiteral("download-reply"),
              QStringLiteral("How DownloadFiles answers: normal (one name per call), first-only "
                             "(answers only the first of several names), no-files, two-files, "
                             "other-name."),
              QStringLiteral("mode") },
            { QStringLiteral("http-fault"),
              QStringLiteral("Misbehave on an HTTP route: ROUTE:SETTING[,SETTING...], settings "
                             "status=CODE, delay=MS, times=N, cut=BYTES (send that much of the "
                             "body, then stop), drop, silent, nolength (repeatable)."),
              QStringLiteral("fault") },
    });
    // Prints the help or an unknown-option error and exits by itself, so only the values remain to
    // be checked below.
    parser.process(app);

    DeviceSimulator::Options options;
    // One flag per numeric option, because each conversion overwrites the flag it is given; a
    // shared one would keep only the last result.
    bool ok[7] = {};
    options.ports.grpc = portOption(parser, QStringLiteral("grpc-port"), &ok[0]);
    options.ports.firmware = portOption(parser, QStringLiteral("firmware-port"), &ok[1]);
    options.ports.logs = portOption(parser, QStringLiteral("log-port"), &ok[2]);
    options.ports.diag = portOption(parser, QStringLiteral("diag-port"), &ok[3]);
    options.liveIntervalMs = parser.value(QStringLiteral("live-interval-ms")).toInt(&ok[4]);
    options.canTraffic.buses =
            parser.value(QStringLiteral("can-buses")).split(u',', Qt::SkipEmptyParts);
    options.canTraffic.framesPerSecond = parser.value(QStringLiteral("can-rate")).toInt(&ok[5]);
    options.serialPeriodMs = parser.value(QStringLiteral("serial-period-ms")).toInt(&ok[6]);
    options.serialLines = DefaultDevice::serialLines();
    // Zero switches off the steady CAN traffic and the serial lines, but the live interval has no
    // such meaning and must be positive.
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && ok[5] && ok[6]
          && options.liveIntervalMs > 0 && options.canTraffic.framesPerSecond >= 0
          && options.serialPeriodMs >= 0)) {
        qCritical("lumaret-devicesim: invalid port, interval or rate");
        return 2;
    }
    options.channelDatabasePath = parser.value(QStringLiteral("channels-db"));
    options.echoRequests = !parser.isSet(QStringLiteral("quiet"));

    // Faults and the download mode are put in place before start, so the very first request
    // already meets them.
    DeviceSimulator simulator(options);
    for (const QString &text : parser.values(QStringLiteral("fault"))) {
        const std::optional<std::pair<QString, RpcFault>> fault = RpcFault::parse(text);
        if (!fault) {
            qCritical().noquote() << "lumaret-devicesim: invalid fault" << text;
            return 2;
        }
        simulator.injectFault(fault->first, fault->second);
    }
    // Left alone without the option, so the simulator's own default stays in force.
    if (parser.isSet(QStringLiteral("download-reply"))) {
        const std::optional<DownloadReply> reply =
                parseDownloadReply(parser.value(QStringLiteral("download-reply")));
        if (!reply) {
            qCritical().noquote() << "lumaret-devicesim: invalid download reply"
                                  << parser.value(QStringLiteral("download-reply"));
            return 2;
        }
        simulator.setDownloadReply(*reply);
    }
    for (const QString &text : parser.values(QStringLiteral("http-fault"))) {
        QString route;
        // Fresh for each option, so settings of one fault do not carry over into the next.
        HttpFault fault;
        if (!parseHttpFault(text, &route, &fault)) {
            qCritical().noquote() << "lumaret-devicesim: invalid HTTP fault" << text;
            return 2;
        }
        simulator.injectHttpFault(route, fault);
    }
    QString error;
    if (!simulator.start(&error)) {
        qCritical().noquote() << "lumaret-devicesim:" << error;
        return 1;
    }
    // Asked for after start, since an option of 0 leaves the choice of port open until then.
    const DeviceSimulator::Ports ports = simulator.ports();
    qInfo().noquote() << "lumaret-devicesim: gRPC" << simulator.grpcTarget() << "firmware"
                      << ports.firmware << "logs" << ports.logs << "diag" << ports.diag;
    // The simulator also stands in for the maker's support, who answers the odometer challenge.
    qInfo().noquote() << "lumaret-devicesim: odometer challenge" << simulator.odometerChallenge()
                      << "- code" << simulator.odometerResetCode();

    // Signals reach the event loop through a pipe; the handler itself only writes one byte.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        qCritical("lumaret-devicesim: cannot create the signal pipe");
        return 1;
    }
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    // Taking the byte out matters: unread, it would keep the descriptor readable and the notifier
    // firing. quit only makes exec return, so the shutdown after it still runs.
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        qInfo("lumaret-devicesim: stopping");
        app.quit();
    });
    // Installed once the socket pair exists, so the handler never writes to descriptor -1.
    // SA_RESTART resumes many system calls that a signal interrupts, instead of failing them with
    // EINTR.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    const int code = app.exec();
    // Runs after the loop has ended, outside signal context, while app and simulator still exist.
    simulator.stop();
    return code;
}
