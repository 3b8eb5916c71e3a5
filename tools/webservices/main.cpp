// lumaret-webservices: the crash-report and release-history services and a street-map tile server
// on 127.0.0.1, for running the application against them on this machine.

#include "crashreportservice.h"
#include "maptileservice.h"
#include "releasehistoryservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The three servers are locals that live until exec() returns, so each is set up and listening
// before the event loop starts. A failed listen() returns 1, which also destroys the servers made
// before it. Nothing goes to stdout until all three listen, so whoever reads those lines can
// connect to any of the addresses.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Serves the crash-report and release-history services and map tiles on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption crashPortOption(QStringLiteral("crash-port"),
                                             QStringLiteral("Port of the crash-report service."),
                                             QStringLiteral("port"), QStringLiteral("8091"));
    const QCommandLineOption crashKeyOption(
            QStringLiteral("crash-key"),
            QStringLiteral("The key the crash-report service expects."), QStringLiteral("key"));
    const QCommandLineOption releasePortOption(
            QStringLiteral("release-port"), QStringLiteral("Port of the release-history service."),
            QStringLiteral("port"), QStringLiteral("8092"));
    const QCommandLineOption tilePortOption(
            QStringLiteral("tile-port"), QStringLiteral("Port of the map tile server."),
            QStringLiteral("port"), QStringLiteral("8093"));
    parser.addOptions({ crashPortOption, crashKeyOption, releasePortOption, tilePortOption });
    // Ends the process by itself for --help or an unknown option, so no port is opened in those
    // cases.
    parser.process(app);

    QTextStream err(stderr);
    CrashReportService crashReports(parser.value(crashKeyOption).toUtf8());
    // Port 0 takes a free port; the address printed at the end shows which one.
    if (!crashReports.listen(quint16(parser.value(crashPortOption).toUInt()))) {
        err << "Cannot listen on port " << parser.value(crashPortOption) << '\n';
        return 1;
    }
    ReleaseHistoryService releaseHistory;
    // Set before listening so that the first request already gets the demo history; without it the
    // list would be empty.
    releaseHistory.setItems(ReleaseHistoryService::demoItems());
    if (!releaseHistory.listen(quint16(parser.value(releasePortOption).toUInt()))) {
        err << "Cannot listen on port " << parser.value(releasePortOption) << '\n';
        return 1;
    }
    MapTileService tiles;
    if (!tiles.listen(quint16(parser.value(tilePortOption).toUInt()))) {
        err << "Cannot listen on port " << parser.value(tilePortOption) << '\n';
        return 1;
    }
    QTextStream out(stdout);
    // Qt::endl flushes, so a script reading through a pipe sees the address at once; a plain
    // newline could sit in the buffer while exec() runs.
    out << "Crash-report service at " << crashReports.baseUrl() << Qt::endl;
    out << "Release-history service at " << releaseHistory.baseUrl() << Qt::endl;
    out << "Map tiles at " << tiles.baseUrl() << "/tiles/{z}/{x}/{y}.png" << Qt::endl;
    return QCoreApplication::exec();
}
