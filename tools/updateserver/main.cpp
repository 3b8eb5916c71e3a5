// lumaret-updateserver: the firmware update service on 127.0.0.1, offering one image, for running
// the application against it on this machine.

#include "updateserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Serves a firmware update service on 127.0.0.1 offering one image."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("8090"));
    const QCommandLineOption imageOption(QStringLiteral("image"),
                                         QStringLiteral("The firmware image file to offer."),
                                         QStringLiteral("file"));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("The version of that image."),
                                           QStringLiteral("version"));
    parser.addOptions({ portOption, imageOption, versionOption });
    // Ends the program itself for --help and for unknown options, so the code below sees only
    // options that were declared.
    parser.process(app);

    QTextStream err(stderr);
    UpdateServer server;
    // Without --image the server still starts and answers queries with an empty list of updates.
    if (parser.isSet(imageOption)) {
        QFile image(parser.value(imageOption));
        if (!image.open(QIODevice::ReadOnly)) {
            err << "Cannot read " << image.fileName() << ": " << image.errorString() << '\n';
            return 1;
        }
        // The whole image is read into memory here, so later changes to the file on disk are not
        // served. Only the bare file name is passed on, because it becomes the last part of the
        // download path.
        server.setImage(QFileInfo(image).fileName(), parser.value(versionOption),
                        image.readAll());
    }
    if (!server.listen(quint16(parser.value(portOption).toUInt()))) {
        err << "Cannot listen on port " << parser.value(portOption) << '\n';
        return 1;
    }
    // Printed after listen() succeeded because baseUrl() asks the server for its port: with --port
    // 0 the number is known only then.
    QTextStream(stdout) << "Update service at " << server.baseUrl() << Qt::endl;
    return QCoreApplication::exec();
}
