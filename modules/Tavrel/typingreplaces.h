#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Has a text field work as a cell of a spreadsheet: the focus selects its whole text, so that
/// typing replaces the value. The text is selected after the click that gave the focus has
/// placed the cursor, or at the first key that comes before that (typed while the window was
/// busy, together with the click), so that no key goes into the old value. A cell that took its
/// value with Return or Enter keeps the focus: the next click on it selects its text as well.
///
///     TypingReplaces.enabled: true
class TypingReplaces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TypingReplaces is an attached property")
    QML_ATTACHED(TypingReplaces)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TypingReplaces(QObject *field);

    static TypingReplaces *qmlAttachedProperties(QObject *field);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectAfterPress();
    void selectPending();

    QPointer<QQuickItem> m_field;
    bool m_enabled = false;
    bool m_pending = false;
    // The field took what was typed (Return or Enter) and still has the focus.
    bool m_taken = false;
};
