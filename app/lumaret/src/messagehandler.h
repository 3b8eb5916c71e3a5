#pragma once

#include <QString>
#include <QtGlobal>

class QDir;
class StatusPresenter;

/// The application's message handler: shows the messages of the category "displayToUser" in the
/// status banner (info messages as news, warnings as failures), appends every message to
/// "app.log", then hands it to the handler installed before it.
void appMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

namespace AppLog {

/// Sets the presenter the handler forwards user-facing messages to (none with nullptr). Clearing it
/// waits for a message being forwarded on another thread, so the presenter may be deleted next.
void setStatusPresenter(StatusPresenter *presenter);

/// Installs `appMessageHandler`, keeping the handler it replaces.
void installMessageHandler();

/// Moves into "app.log" in `folder` what an earlier process left on its way there, rotates an
/// "app.log" larger than 32 MiB to "app.log.old", opens "app.log" for appending and writes the
/// start entry. Without a log file messages still reach the banner and the previous handler.
void openLogFile(const QDir &folder);

/// Waits until "app.log" holds every message logged so far, for an end of the process that skips
/// the usual clean-up.
void flush();

/// The largest "app.log" that is kept at a start.
constexpr qint64 rotationSize = 32 * 1024 * 1024;

}
