#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QQmlScriptString>
#include <QVariantMap>

class QQmlContext;
class QQmlExpression;

namespace sfpm {

/// A QML script that is evaluated once per row: the row's values are visible to it under the
/// names it is given, and a change of anything else it reads (a property of the page, say) is
/// reported so that the owner can evaluate again.
class RowExpression
{
public:
    /// `owner` is the QML object that declared the script; `changed` runs when the script or
    /// something outside the row that it reads changes.
    RowExpression(QObject *owner, std::function<void()> changed);
    ~RowExpression();

    QQmlScriptString script() const { return m_script; }
    void setScript(const QQmlScriptString &script);
    bool isEmpty() const { return m_script.isEmpty(); }

    /// Evaluates with the given names bound; an invalid value when the script fails.
    QVariant evaluate(const QVariantMap &names) const;

private:
    void rebuild();

    QObject *m_owner;
    std::function<void()> m_changed;
    QQmlScriptString m_script;
    QQmlContext *m_context = nullptr;
    std::unique_ptr<QQmlExpression> m_expression;
    mutable bool m_evaluating = false;
};

}
