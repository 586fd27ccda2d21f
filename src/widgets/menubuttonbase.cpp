#include "widgets/menubuttonbase.h"

#include "widgets/elidedtext.h"

#include <QLabel>

MenuButtonBase::MenuButtonBase(QWidget *parent)
    : QPushButton(parent)
{
}

void MenuButtonBase::initLabels(QLabel *head, QLabel *title, QLabel *number, QLabel *tail)
{
    m_head = head;
    m_title = title;
    m_number = number;
    m_tail = tail;
    setCheckable(true);
    setAutoExclusive(true);
    for (QLabel *label : {m_head, m_title, m_tail})
        label->setAttribute(Qt::WA_TranslucentBackground);
    m_head->setScaledContents(true);
    m_tail->setScaledContents(true);
    m_tail->hide();
    m_number->hide();
    // A translated title longer than the side menu is wide ends in "…" and
    // shows whole as the tool-tip.
    ElidedText::attach(m_title);
    connect(this, &QPushButton::toggled, this, &MenuButtonBase::onToggled);
}

void MenuButtonBase::setTitle(const QString &text)
{
    m_title->setText(text);
    m_title->setGeometry(36, 0, width() - 36, height());
    m_titlePlaced = true;
}

// The title ends at the button's edge, whatever width the layout gives it.
void MenuButtonBase::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_titlePlaced)
        m_title->setGeometry(36, 0, width() - 36, height());
}

void MenuButtonBase::placeHead(int side, const QPixmap &shown)
{
    m_head->setGeometry(11, (height() - side) / 2, side, side);
    m_head->setPixmap(shown);
}

void MenuButtonBase::setTailPixmap(const QPixmap &pixmap)
{
    m_tail->setPixmap(pixmap);
    m_tail->setGeometry(width() - 19, (height() - 14) / 2, 14, 14);
}

void MenuButtonBase::setNumberGeometry(const QRect &rect)
{
    m_number->setGeometry(rect);
}

void MenuButtonBase::setNumber(unsigned int count)
{
    const QRect g = m_number->geometry();
    const bool capped = count >= 100;
    m_number->setGeometry(g.x(), g.y(), capped ? 24 : 20, g.height());
    m_number->setText(capped ? QStringLiteral("99+") : QString::number(count));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setVisible(count != 0);
}

void MenuButtonBase::onToggled(bool checked)
{
    m_tail->setVisible(checked);
    m_head->setPixmap(checked ? m_checked : m_normal);
}

void MenuButtonBase::reapplyStyleSheet()
{
    // Checked and hover rules are evaluated only when a sheet is applied.
    setStyleSheet(styleSheet());
}
