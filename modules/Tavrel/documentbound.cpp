/*
 * Attaches to a dialog and listens for the presenter's documentReplaced signal. When the type
 * matches and the dialog is visible, it marks itself replaced, closes the dialog and warns the
 * user. The dialog is reached by property and method name, so popups and platform dialogs need no
 * common class.
 */
#include "documentbound.h"

#include "displaytouser.h"
#include "published.h"

#include <QQmlEngine>

DocumentBound::DocumentBound(QObject *dialog) : QObject(dialog), m_dialog(dialog)
{
    follow();
}

DocumentBound *DocumentBound::qmlAttachedProperties(QObject *dialog)
{
    return new DocumentBound(dialog);
}

void DocumentBound::setType(ConfigurationPresenter::ConfigType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void DocumentBound::follow()
{
    // The presenter is looked up once, at construction; without an engine or a published
    // configuration the dialog is not followed.
    QQmlEngine *engine = qmlEngine(m_dialog);
    if (!engine)
        return;
    m_config = Published(engine->rootContext()).config();
    if (m_config)
        connect(m_config, &ConfigurationPresenter::documentReplaced, this,
                &DocumentBound::documentReplaced);
}

void DocumentBound::documentReplaced(ConfigurationPresenter::ConfigType type)
{
    if (type != m_type || !m_dialog->property("visible").toBool())
        return;
    // Set before the close, so that handlers run by closing already read it as true.
    m_replaced = true;
    emit replacedChanged();
    QMetaObject::invokeMethod(m_dialog, "close");
    const QString title = m_dialog->property("title").toString();
    const QString dialog = title.isEmpty() ? tr("A dialog") : QStringLiteral("\u201C%1\u201D").arg(title);
    const ConfigRoot *root = m_config->rootForType(m_type);
    // Tells a document replaced by another from one closed with none in its place.
    const bool open = root && root->hasMessage();
    qCWarning(displayToUser).noquote()
            << (open ? tr("%1 was closed: the configuration it was opened for was replaced by "
                          "another.")
                     : tr("%1 was closed: the configuration it was opened for was closed."))
                       .arg(dialog);
}
