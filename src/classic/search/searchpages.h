#pragma once

#include <QFrame>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class CefViewWidget;
class SearchPage;
struct SearchItemSharedState;

// The search-results area: one results page per site type, stacked, at most
// one visible. Owns what all pages share: the one-panel, one-preview record
// and the single preview player that rows borrow.
class SearchPages : public QFrame
{
    Q_OBJECT
public:
    explicit SearchPages(QWidget *parent = nullptr);
    ~SearchPages() override;

    // The page of a site type; null for an unknown one.
    SearchPage *page(int siteType) const;
    QVector<SearchPage *> pages() const { return m_pages; }
    QSharedPointer<SearchItemSharedState> sharedState() const { return m_sharedState; }
    CefViewWidget *playerView() const { return m_playerView; }
    // Site type and picker row of a source key.
    static QPair<int, int> sourceOf(const QString &source);

public slots:
    void onUseSource(const QString &source);

protected:
    void changeEvent(QEvent *event) override;

private:
    // In form order.
    QVector<SearchPage *> m_pages;
    QSharedPointer<SearchItemSharedState> m_sharedState;
    QPointer<QWidget> m_playerContainer;
    CefViewWidget *m_playerView = nullptr;
};
