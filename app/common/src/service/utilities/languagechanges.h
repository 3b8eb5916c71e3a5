#pragma once

#include <QObject>

/// Tells of every change of the application's translations: a translator installed, removed or
/// reloaded for another language. Texts that C++ makes for the pages and that they keep (a
/// field's problem, say) are made again on it; the QML's own texts follow the engine's
/// retranslation.
class LanguageChanges : public QObject
{
    Q_OBJECT

public:
    /// The application's one instance, made on first use; call it on the application's thread
    /// once the application object exists. It lives as long as that object.
    static LanguageChanges *instance();

signals:
    /// After the translators changed; emitted on the application's thread.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LanguageChanges(QObject *application);
};
