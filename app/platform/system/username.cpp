#include "username.h"

#include <pwd.h>
#include <unistd.h>

#include <QtGlobal>

QString platformUserName()
{
    // USERNAME is the variable the reports were designed around; Linux sessions set USER instead.
    for (const char *variable : { "USERNAME", "USER", "LOGNAME" }) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    if (const char *login = getlogin())
        return QString::fromLocal8Bit(login);
    if (const passwd *entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return {};
}
