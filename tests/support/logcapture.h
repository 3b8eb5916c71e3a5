#pragma once

#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

/// Collects the messages logged while it lives (from any thread), each handed on to the handler
/// before it as well, then restores that handler. Only one may live at a time.
class LogCapture
{
public:
    enum class Filter { All, InfoOnly };

    explicit LogCapture(Filter filter = Filter::All);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &text) const;

    /// What the user was told meanwhile, whatever the filter: the warnings of the category
    /// "displayToUser" (failures) and its info messages (news), oldest first.
    QStringList userFailures() const;
    QStringList userNotices() const;

private:
    QtMessageHandler m_previous = nullptr;
};

}
