#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class TabHeadBtnContainerWd;
namespace Ui {
class TabWidget;
}

// Page widgets stacked under a tab strip, one shown at a time. Pages stay in
// tab order beside the strip's headers; closing a header removes its page
// and reports it (the receiver decides the page's fate), and an emptied
// container says so.
class TabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

    int count() const { return m_pages.size(); }
    int currentIndex() const { return m_currentIndex; }
    QWidget *lastTabWidget() const;
    TabHeadBtnContainerWd *headContainer() const { return m_head; }
    // Removes every tab, headers included; none of the removals reports an
    // emptied container, now or later.
    void removeAllTabs();

signals:
    void newTab();
    void tabWidgetIsEmpty();
    void currentWidgetChanged(int index);
    void tabWdClosed(QWidget *page);

public slots:
    void addNewTab(QWidget *wd);
    void addNewTab(const QString &title, QWidget *wd);
    void removeTab(int index);
    void setTabTitle(int index, const QString &title);
    void setTabTitle(QWidget *wd, const QString &title);
    void setTabIcon(int index, const QIcon &icon);
    void setTabIcon(QWidget *wd, const QIcon &icon);
    void setCurrentTab(int index);
    void setCurrentTabWd(QWidget *wd);
    QWidget *currentWidget() const;
    int getTabWidgetIndex(QWidget *wd) const;
    QWidget *getTabWidget(int index) const;
    int getTabAddIndex() const { return m_addedCount; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect pageRect() const;

    Ui::TabWidget *m_ui;
    QList<QWidget *> m_pages;
    TabHeadBtnContainerWd *m_head = nullptr;
    int m_currentIndex = -1;
    bool m_removingAll = false;
    int m_addedCount = 0;
};
