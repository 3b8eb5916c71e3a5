#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

/// Which page the main window shows, with a browser-style Back and Forward history.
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
