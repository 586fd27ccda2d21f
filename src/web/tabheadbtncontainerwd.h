#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QPushButton;
class TabHeaderBtnWd;
namespace Ui {
class TabHeadBtnContainerWd;
}

// The row of tab headers above the site browser's pages, with the add
// button. Lays the headers out side by side (narrower when they do not
// fit), paints the strip with browser-style shapes for the hovered and the
// current tab, and reports selection, removal and the add button.
class TabHeadBtnContainerWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit TabHeadBtnContainerWd(QWidget *parent = nullptr);
    ~TabHeadBtnContainerWd() override;

    // Null outside 0 .. count - 1.
    TabHeaderBtnWd *tabButton(int index) const;
    int count() const { return m_buttons.size(); }
    int currentIndex() const { return m_currentIndex; }
    int hoverIndex() const { return m_hoverIndex; }
    QPushButton *addButton() const { return m_addButton; }

    void retranslate() override;

signals:
    void currentIndexChanged(int index);
    void removeTabWd(int index);
    void newTab();

public slots:
    void setCurrentIndex(int index, bool sendSinal);
    void setCurrentIndex(int index);
    int addNewTab(const QString &title);
    // The removed index, or -1 when there is no tab at index.
    int removeTab(int index);
    void currentHover(int index);
    void setTabTitle(int index, const QString &title);
    void setTabIcon(int index, const QIcon &icon);
    void onTabBtnHover();
    void onTabBtnLeave();
    void onTabBtnClose();
    void onTabBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Index of the header that sent the running signal, -1 for any other sender.
    int senderIndex() const;
    void layoutButtons();
    void drawTabShape(QPainter *painter, QWidget *button, const QColor &color);

    Ui::TabHeadBtnContainerWd *m_ui;
    QPushButton *m_addButton = nullptr;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    QList<TabHeaderBtnWd *> m_buttons;
};
