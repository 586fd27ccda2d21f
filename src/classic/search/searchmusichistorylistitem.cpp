/*
 * Builds one dropdown row: a flat text button filling the row, with a small close button laid out
 * inside it at the right edge. The full text is kept in m_text and only a shortened copy is shown,
 * recomputed on every resize. Clicks on either button emit the full text, and the close signal
 * adds the list item given to setListItem().
 */
#include "classic/search/searchmusichistorylistitem.h"

#include "widgets/textmetrics.h"

#include <QHBoxLayout>
#include <QPushButton>

SearchMusicHistoryListItem::SearchMusicHistoryListItem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchMusicHistoryListItem"));
    setWindowTitle(QStringLiteral("Form"));
    resize(375, 26);
    setStyleSheet(QStringLiteral(
        "QWidget#SearchMusicHistoryListItem { background: #fff; }\n"
        "QPushButton#itemBtn { font-family: Poppins, \"Microsoft YaHei\"; font-size: 14px; text-align: left; "
        "color: #9C9C9C; border: 0; padding-left: 16px; background: #fff; }\n"
        "QPushButton#itemBtn:hover { background: #F5F5F7; }\n"
        "QPushButton#closeBtn { border: 0; background: none; margin-right: 10px; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_itemBtn = new QPushButton(this);
    m_itemBtn->setObjectName(QStringLiteral("itemBtn"));
    m_itemBtn->setMinimumHeight(26);
    m_itemBtn->setCursor(Qt::PointingHandCursor);
    m_itemBtn->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_itemBtn);
    // The close button sits in a layout inside the text button, pushed to the right by a stretch,
    // so the text button's hover background spans the whole row, the mark included.
    auto *inner = new QHBoxLayout(m_itemBtn);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addStretch();
    m_closeBtn = new QPushButton(m_itemBtn);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_closeBtn->setIconSize(QSize(10, 10));
    inner->addWidget(m_closeBtn);
    connect(m_itemBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onItemClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &SearchMusicHistoryListItem::onCloseClicked);
}

void SearchMusicHistoryListItem::setCloseVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

bool SearchMusicHistoryListItem::isCloseVisible() const
{
    return !m_closeBtn->isHidden();
}

void SearchMusicHistoryListItem::setText(const QString &text)
{
    m_text = text;
    elide();
}

QString SearchMusicHistoryListItem::shownText() const
{
    return m_itemBtn->text();
}

void SearchMusicHistoryListItem::elide()
{
    // The close mark's width counts even while it is hidden.
    const int width = m_itemBtn->width() - m_closeBtn->width() - 20;
    // For example, a 375 px button leaves 375 − 20 − 20 = 335 px for the shown text.
    m_itemBtn->setText(elideTextRight(m_text, m_itemBtn->font(), width));
}

void SearchMusicHistoryListItem::onItemClicked()
{
    emit sSearchItem(m_text);
}

void SearchMusicHistoryListItem::onCloseClicked()
{
    // m_listItem is null until setListItem() is called, and it is passed on as it stands.
    emit sDeleteItem(m_text, m_listItem);
}

void SearchMusicHistoryListItem::resizeEvent(QResizeEvent *event)
{
    // Row widgets get their text before the list lays them out, so the width used in setText() can
    // differ from the final one; eliding again here fits the shown text to each new width.
    elide();
    QWidget::resizeEvent(event);
}
