#pragma once

#include <functional>

#include <QString>
#include <QUrl>

/// Shows web pages in the desktop's browser.
namespace WebBrowser {

/// Shows `url`; when no browser could be started the user is told so, with `what` the page was
/// (as "the online help") and its address, and the answer is false.
bool open(const QUrl &url, const QString &what);

/// How an address reaches the desktop: QDesktopServices::openUrl unless replaced, as a test
/// replaces it to stand in for the desktop. An empty one puts QDesktopServices::openUrl back.
using Opener = std::function<bool(const QUrl &)>;
void setOpener(Opener opener);

}
