/*
 * Runs a QML script against one row after another, binding the row's values as context properties
 * before each evaluation. The expression and its context are built when the script is set and then
 * reused, so a row costs only the binding and the evaluation.
 */
#include "rowexpression.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlInfo>

namespace sfpm {

RowExpression::RowExpression(QObject *owner, std::function<void()> changed)
    : m_owner(owner), m_changed(std::move(changed))
{
}

RowExpression::~RowExpression() = default;

void RowExpression::setScript(const QQmlScriptString &script)
{
    if (script == m_script)
        return;
    m_script = script;
    rebuild();
    m_changed();
}

void RowExpression::rebuild()
{
    // Dropped first, so that an empty script or an owner without a QML context leaves no
    // expression and evaluate returns an invalid value.
    m_expression.reset();
    if (m_script.isEmpty())
        return;
    QQmlContext *declared = qmlContext(m_owner);
    if (!declared)
        return;
    if (!m_context)
        m_context = new QQmlContext(declared, m_owner);
    // No scope object: a row value such as "name" must not resolve to a property of the owner.
    m_expression = std::make_unique<QQmlExpression>(m_script, m_context, nullptr);
    m_expression->setNotifyOnValueChanged(true);
    QObject::connect(m_expression.get(), &QQmlExpression::valueChanged, m_owner, [this] {
        if (!m_evaluating)
            m_changed();
    });
}

QVariant RowExpression::evaluate(const QVariantMap &names) const
{
    if (!m_expression)
        return {};
    // Rebinding names notifies an expression that read them for the previous row; the flag keeps
    // this from being reported as an outside change.
    m_evaluating = true;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        m_context->setContextProperty(it.key(), it.value());
    bool undefined = false;
    QVariant result = m_expression->evaluate(&undefined);
    m_evaluating = false;
    if (m_expression->hasError()) {
        qmlWarning(m_owner) << m_expression->error().toString();
        m_expression->clearError();
        return {};
    }
    return undefined ? QVariant() : result;
}

}
