/*
 * Keeps the shown page and two stacks around it. Once a page has been set, the last entry of
 * m_history is the shown page, and the last entry of m_forward is the one Forward opens next. The
 * public slots move entries between the stacks; the private setters emit only on a real change.
 */
#include "pagepresenter.h"

PagePresenter::PagePresenter(QObject *parent) : QObject(parent)
{
}

QStringList PagePresenter::pagesIn(PageMenu::Group group) const
{
    QStringList keys;
    for (const PageRow &row : pageRows) {
        if (row.menu == group)
            keys.append(QLatin1String(row.key));
    }
    return keys;
}

QString PagePresenter::titleOf(const QString &key) const
{
    const PageRow *row = pageRow(key);
    return row ? QLatin1String(row->title) : QString();
}

void PagePresenter::setPage(const QString &pageName)
{
    setCurrentPage(pageName);
    m_history.append(pageName);
    // Opening a page from the middle of the history drops the pages ahead, as a browser does.
    m_forward.clear();
    setCanGoBack(m_history.size() > 1);
    setCanGoForward(false);
}

void PagePresenter::goBack()
{
    if (m_history.size() < 2)
        return;
    // With history a, b, c, Back moves c to m_forward and shows b, which stays last.
    m_forward.append(m_history.takeLast());
    setCurrentPage(m_history.last());
    setCanGoBack(m_history.size() > 1);
    setCanGoForward(true);
}

void PagePresenter::goForward()
{
    if (m_forward.isEmpty())
        return;
    const QString page = m_forward.takeLast();
    m_history.append(page);
    setCurrentPage(page);
    setCanGoBack(true);
    setCanGoForward(!m_forward.isEmpty());
}

void PagePresenter::reset()
{
    m_history.clear();
    m_forward.clear();
    setCurrentPage(QStringLiteral("home"));
    setCanGoBack(false);
    setCanGoForward(false);
}

void PagePresenter::setCurrentPage(const QString &page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged(m_currentPage);
}

void PagePresenter::setCanGoBack(bool value)
{
    if (m_canGoBack == value)
        return;
    m_canGoBack = value;
    emit canGoBackChanged(m_canGoBack);
}

void PagePresenter::setCanGoForward(bool value)
{
    if (m_canGoForward == value)
        return;
    m_canGoForward = value;
    emit canGoForwardChanged(m_canGoForward);
}

#include "moc_pagepresenter.cpp"
