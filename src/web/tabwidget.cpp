/*
 * Keeps page widgets in a list parallel to the header strip, so index i names both the i-th header
 * and its page. The strip drives it through the signals connected in the constructor.
 * setCurrentTab shows one page and hides the rest, and removeTab takes a page out and hands it on
 * through tabWdClosed without deleting it. Pages cover the area below the strip and are refitted
 * on every resize.
 */
#include "web/tabwidget.h"

#include "ui_tabwidget.h"
#include "web/tabheadbtncontainerwd.h"

TabWidget::TabWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabWidget)
{
    m_ui->setupUi(this);
    m_head = m_ui->headContainerWd;
    connect(m_head, &TabHeadBtnContainerWd::currentIndexChanged, this, &TabWidget::setCurrentTab);
    connect(m_head, &TabHeadBtnContainerWd::removeTabWd, this, &TabWidget::removeTab);
    connect(m_head, &TabHeadBtnContainerWd::newTab, this, &TabWidget::newTab);
}

TabWidget::~TabWidget()
{
    delete m_ui;
}

QRect TabWidget::pageRect() const
{
    QRect r = rect();
    // geometry().bottom() is the last row the strip covers, so one more is where the pages start;
    // a strip at y 0 with height 40 ends at 39, and pages start at 40.
    r.setTop(m_head->geometry().bottom() + 1);
    return r;
}

void TabWidget::addNewTab(QWidget *wd)
{
    addNewTab(QString(), wd);
}

void TabWidget::addNewTab(const QString &title, QWidget *wd)
{
    if (!wd)
        return;
    // Counts every page ever added and never goes down, so getTabAddIndex keeps growing after
    // removals.
    ++m_addedCount;
    wd->setParent(this);
    // Appended before the header exists, so the index the strip reports while adding already names
    // this page.
    m_pages.append(wd);
    // The strip makes the new header current and reports it, which shows
    // the new page before it gets its place.
    m_head->addNewTab(title);
    wd->setGeometry(pageRect());
    update();
}

void TabWidget::removeTab(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // The later pages move down one place, which keeps the list aligned with the strip once that
    // header is gone.
    QWidget *page = m_pages.takeAt(index);
    // Synchronous: a receiver may open a new tab before the old one is reported.
    if (m_pages.isEmpty() && !m_removingAll)
        emit tabWidgetIsEmpty();
    emit tabWdClosed(page);
}

void TabWidget::removeAllTabs()
{
    m_removingAll = true;
    // Through the strip, so headers and pages go together.
    while (m_head->count() > 0)
        m_head->removeTab(0);
    // Drops whatever pages the header removals left behind, so the list ends empty.
    while (!m_pages.isEmpty())
        removeTab(0);
}

void TabWidget::setTabTitle(int index, const QString &title)
{
    m_head->setTabTitle(index, title);
}

void TabWidget::setTabTitle(QWidget *wd, const QString &title)
{
    m_head->setTabTitle(getTabWidgetIndex(wd), title);
}

void TabWidget::setTabIcon(int index, const QIcon &icon)
{
    m_head->setTabIcon(index, icon);
}

void TabWidget::setTabIcon(QWidget *wd, const QIcon &icon)
{
    m_head->setTabIcon(getTabWidgetIndex(wd), icon);
}

// No lock: a receiver of currentWidgetChanged may select another tab.
void TabWidget::setCurrentTab(int index)
{
    m_currentIndex = index;
    // An index outside the list hides every page.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
    m_head->setCurrentIndex(m_currentIndex, false);
    emit currentWidgetChanged(m_currentIndex);
}

void TabWidget::setCurrentTabWd(QWidget *wd)
{
    // A widget not in the list hides every page, leaves the current index unchanged and emits it
    // again.
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i);
        if (page == wd) {
            m_currentIndex = i;
            page->show();
            m_head->setCurrentIndex(i, false);
        } else {
            page->hide();
        }
    }
    emit currentWidgetChanged(m_currentIndex);
}

QWidget *TabWidget::currentWidget() const
{
    return getTabWidget(m_currentIndex);
}

int TabWidget::getTabWidgetIndex(QWidget *wd) const
{
    return m_pages.indexOf(wd);
}

QWidget *TabWidget::getTabWidget(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

QWidget *TabWidget::lastTabWidget() const
{
    return getTabWidget(m_pages.size() - 1);
}

void TabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_head->resize(width(), m_head->height());
    const QRect r = pageRect();
    for (QWidget *page : qAsConst(m_pages))
        page->setGeometry(r);
}
