#pragma once

#include "pagerows.h"

#include <QObject>
#include <QString>
#include <QStringList>

/// Which page the main window shows, with a browser-style Back and Forward history, and the pages
/// of the table (pagerows.h) as the menus and the window read them.
class PagePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY canGoForwardChanged)

public:
    explicit PagePresenter(QObject *parent = nullptr);

    QString currentPage() const { return m_currentPage; }
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }

    /// The keys of the pages of a run of menu lines, in menu order.
    Q_INVOKABLE QStringList pagesIn(PageMenu::Group group) const;
    /// A page's title as the table writes it, in the context "MainMenu" of the catalogues, where
    /// QML translates it (so that a change of language reaches it); empty for a key no page has.
    Q_INVOKABLE QString titleOf(const QString &key) const;

public slots:
    void setPage(const QString &pageName);
    void goBack();
    void goForward();
    void reset();

signals:
    void currentPageChanged(const QString &currentPage);
    void canGoBackChanged(bool canGoBack);
    void canGoForwardChanged(bool canGoForward);

private:
    void setCurrentPage(const QString &page);
    void setCanGoBack(bool value);
    void setCanGoForward(bool value);

    QString m_currentPage = QStringLiteral("home");
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    QStringList m_history;
    QStringList m_forward;
};
