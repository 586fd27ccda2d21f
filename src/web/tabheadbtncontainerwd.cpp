/*
 * Keeps an ordered list of tab headers with the current and hovered indexes, lays the headers out
 * left to right and paints the strip behind them. Headers report hover, leave, click and close
 * through signals; each handler finds the sender's position in the list and acts on that index, so
 * list order is tab order. Adding makes the new tab current and emits currentIndexChanged;
 * removing emits removeTabWd before the current index is adjusted and announced again. Changes of
 * list, index or geometry end in update(), so paintEvent draws from the latest state.
 */
#include "web/tabheadbtncontainerwd.h"

#include "ui_tabheadbtncontainerwd.h"
#include "web/tabheaderbtnwd.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
const int kTop = 2;
const int kAddArea = 38;
const int kTabWidth = 125;
const int kFirstLeft = 8;
const int kAddGap = 12;
const int kSeparatorInset = 6;
const int kShapeRadius = 6;
const int kFootHeight = 5;
const int kFootFlare = 6;
const int kHeaderDeleteDelayMs = 200;
const char kStripColor[] = "#eaeaec";
const char kHoverColor[] = "#f4f5f6";
const char kCurrentColor[] = "#fff";
const int kSeparatorAlpha = 25;
} // namespace

TabHeadBtnContainerWd::TabHeadBtnContainerWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeadBtnContainerWd)
{
    m_ui->setupUi(this);
    m_addButton = m_ui->addButton;
    // Forwarded straight to newTab; the container does not add a header on its own.
    connect(m_addButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::newTab);
}

TabHeadBtnContainerWd::~TabHeadBtnContainerWd()
{
    delete m_ui;
}

void TabHeadBtnContainerWd::retranslate()
{
    m_ui->retranslateUi(this);
}

TabHeaderBtnWd *TabHeadBtnContainerWd::tabButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

int TabHeadBtnContainerWd::senderIndex() const
{
    auto *button = qobject_cast<TabHeaderBtnWd *>(sender());
    // indexOf gives -1 for a header no longer in the list and the cast gives null for a non-header
    // sender; the handlers below treat -1 as no tab.
    return button ? m_buttons.indexOf(button) : -1;
}

void TabHeadBtnContainerWd::setCurrentIndex(int index, bool sendSinal)
{
    // Out-of-range indexes, including -1 after the last tab is removed, are ignored without a
    // signal; the current index itself is accepted again, repainting and re-emitting.
    if (index < 0 || index >= m_buttons.size())
        return;
    m_currentIndex = index;
    update();
    if (sendSinal)
        emit currentIndexChanged(index);
}

void TabHeadBtnContainerWd::setCurrentIndex(int index)
{
    setCurrentIndex(index, true);
}

int TabHeadBtnContainerWd::addNewTab(const QString &title)
{
    auto *button = new TabHeaderBtnWd(this);
    button->setTitle(title);
    button->show();
    connect(button, &TabHeaderBtnWd::close, this, &TabHeadBtnContainerWd::onTabBtnClose);
    connect(button, &TabHeaderBtnWd::leave, this, &TabHeadBtnContainerWd::onTabBtnLeave);
    connect(button, &TabHeaderBtnWd::hover, this, &TabHeadBtnContainerWd::onTabBtnHover);
    connect(button, &TabHeaderBtnWd::clicked, this, &TabHeadBtnContainerWd::onTabBtnClicked);
    m_buttons.append(button);
    const int index = m_buttons.size() - 1;
    // A new header always becomes current, and currentIndexChanged carries its index before the
    // headers are laid out again.
    setCurrentIndex(index, true);
    layoutButtons();
    return index;
}

int TabHeadBtnContainerWd::removeTab(int index)
{
    TabHeaderBtnWd *button = tabButton(index);
    if (!button)
        return -1;
    m_buttons.removeAt(index);
    // The header has already left the list, so listeners see the new count, while m_currentIndex
    // still holds the old value.
    emit removeTabWd(index);
    // The tab after a removed current one becomes current.
    if (m_currentIndex >= m_buttons.size())
        m_currentIndex -= 1;
    setCurrentIndex(m_currentIndex, true);
    // Deferred so the header whose close signal is still running is not destroyed inside it; with
    // the header as timer context, the call is dropped if the header is destroyed first.
    QTimer::singleShot(kHeaderDeleteDelayMs, button, &QObject::deleteLater);
    layoutButtons();
    return index;
}

void TabHeadBtnContainerWd::currentHover(int index)
{
    // Only the upper bound is checked; a negative index is stored and paints no hover shape,
    // because tabButton returns null for it.
    if (index >= m_buttons.size())
        return;
    m_hoverIndex = index;
    update();
}

void TabHeadBtnContainerWd::setTabTitle(int index, const QString &title)
{
    if (TabHeaderBtnWd *button = tabButton(index))
        button->setTitle(title);
}

void TabHeadBtnContainerWd::setTabIcon(int index, const QIcon &icon)
{
    if (TabHeaderBtnWd *button = tabButton(index))
        button->setIcon(icon);
}

void TabHeadBtnContainerWd::onTabBtnHover()
{
    currentHover(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnLeave()
{
    // Any header's leave clears the hover, whichever header it came from.
    m_hoverIndex = -1;
    update();
}

void TabHeadBtnContainerWd::onTabBtnClose()
{
    removeTab(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnClicked()
{
    setCurrentIndex(senderIndex(), true);
}

void TabHeadBtnContainerWd::layoutButtons()
{
    QRect r = rect();
    r.setTop(kTop);
    const int n = m_buttons.size();
    const int available = r.width() - kAddArea;
    int tabWidth = kTabWidth;
    bool addPlaced = false;
    // Squeezed case, e.g. width 500 and five tabs: 462 available is less than 625, so the add
    // button goes to x 462 and each tab gets 462 / 5 = 92 px, truncated. With no tabs the width
    // stays 125.
    if (available < n * kTabWidth) {
        m_addButton->move(available, m_addButton->y());
        addPlaced = true;
        if (n > 0)
            tabWidth = int(double(available) / n);
    }
    r.setWidth(tabWidth);
    r.moveLeft(kFirstLeft);
    // Neighbours share one pixel column.
    for (TabHeaderBtnWd *button : qAsConst(m_buttons)) {
        button->setGeometry(r);
        // The next tab starts at this one's right column, so each step is one less than the width:
        // 125 px tabs start at x 8, 132, 256 and so on.
        r.moveLeft(r.right());
    }
    if (!addPlaced)
        m_addButton->move(r.left() + kAddGap, m_addButton->y());
    update();
}

void TabHeadBtnContainerWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void TabHeadBtnContainerWd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(kStripColor));
    painter.setPen(QColor(0, 0, 0, kSeparatorAlpha));
    // A faint separator on each header's right column, 6 px short of the top and bottom; a filled
    // tab shape drawn later covers its own separator and, through the shared column, its left
    // neighbour's.
    for (TabHeaderBtnWd *button : qAsConst(m_buttons)) {
        const QRect g = button->geometry();
        painter.drawLine(g.right(), g.top() + kSeparatorInset, g.right(), g.bottom() - kSeparatorInset);
    }
    if (TabHeaderBtnWd *hovered = tabButton(m_hoverIndex))
        drawTabShape(&painter, hovered, QColor(kHoverColor));
    // Last, so a hovered current tab shows white.
    if (TabHeaderBtnWd *current = tabButton(m_currentIndex))
        drawTabShape(&painter, current, QColor(kCurrentColor));
}

void TabHeadBtnContainerWd::drawTabShape(QPainter *painter, QWidget *button, const QColor &color)
{
    const QRect r = button->geometry();
    painter->setPen(color);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    // The outline uses the fill colour, so the shape shows no border.
    painter->drawRoundedRect(r, kShapeRadius, kShapeRadius, Qt::AbsoluteSize);
    // The flared foot that joins the tab to the page below.
    QPainterPath foot;
    // E.g. a tab from y 2 to y 30: the foot runs from y 25 at the tab's sides out to 6 px beyond
    // each side at y 31, squaring off the rounded lower corners and reaching one row below the
    // header.
    foot.moveTo(r.left(), r.bottom() - kFootHeight);
    foot.lineTo(r.left() - kFootFlare, r.bottom() + 1);
    foot.lineTo(r.right() + kFootFlare, r.bottom() + 1);
    foot.lineTo(r.right(), r.bottom() - kFootHeight);
    foot.closeSubpath();
    painter->fillPath(foot, QBrush(color));
}
