#pragma once

#include <QString>

/// One release of the product as the release history lists it.
struct ReleaseNote
{
    QString version;
    QString channel;
    QString publishedAt; ///< "14 Mar 2025", or the service's text when that is no date
    QString releaseNotes; ///< Markdown
    QString knownIssues; ///< Markdown

    friend bool operator==(const ReleaseNote &, const ReleaseNote &) = default;
};
