#pragma once

#include <QString>

/// A version text as the device and the update server write it: major.minor.patch[-build].
struct ParsedVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    friend bool operator==(const ParsedVersion &, const ParsedVersion &) = default;
};

ParsedVersion parseVersion(const QString &text);

/// True when `a` is a later version than `b` (numeric comparison, build number last).
bool isVersionNewer(const QString &a, const QString &b);

/// True when both versions share major and minor numbers.
bool isSameMajorMinorVersion(const QString &a, const QString &b);
