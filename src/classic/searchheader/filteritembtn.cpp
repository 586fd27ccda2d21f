/*
 * A filter chip whose look follows its state. Selected chips are accented and show the close
 * button. Disabled chips are greyed and ignore hover. Normal chips are plain and turn accented
 * while hovered. A press on the chip and a click on its close button both emit sClicked with the
 * stored URL.
 */
#include "classic/searchheader/filteritembtn.h"

#include "ui_filteritembtn.h"

namespace {
const char kPlainBackground[] = "rgba(241, 244, 248, 1)";
const char kPlainText[] = "rgba(92, 92, 92, 1)";
const char kAccentBackground[] = "rgba(90, 72, 243, 1)";
const char kAccentText[] = "rgba(255, 255, 255, 1)";
const char kDisabledText[] = "rgba(217, 217, 217, 1)";
}

filterItemBtn::filterItemBtn(QWidget *parent) : QWidget(parent), m_ui(new Ui::filterItemBtnClass)
{
    m_ui->setupUi(this);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_hover = true;
    m_ui->closeBtn->hide();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { emit sClicked(m_url); });
}

filterItemBtn::~filterItemBtn()
{
    delete m_ui;
}

void filterItemBtn::applyLooks(const char *background, const char *color)
{
    setStyleSheet(QStringLiteral("background:%1;border-radius:8px").arg(QLatin1String(background)));
    m_ui->text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(QLatin1String(color)));
}

void filterItemBtn::setText(const QString &text)
{
    m_ui->text->setText(text);
    // setText always resets the look to plain whatever the state, so setState must come after
    // setText to keep a Selected look.
    applyLooks(kPlainBackground, kPlainText);
    adjustSize();
}

QString filterItemBtn::text() const
{
    return m_ui->text->text();
}

void filterItemBtn::setState(int state)
{
    m_state = state;
    switch (state) {
    case Selected:
        applyLooks(kAccentBackground, kAccentText);
        break;
    case Disabled:
        applyLooks(kPlainBackground, kDisabledText);
        // No branch calls setEnabled(true) or sets m_hover back, so a chip keeps both after
        // leaving Disabled.
        setEnabled(false);
        m_hover = false;
        break;
    default:
        applyLooks(kPlainBackground, kPlainText);
        break;
    }
    m_ui->closeBtn->setVisible(state == Selected);
    // The close button's visibility changes the chip's width.
    adjustSize();
}

void filterItemBtn::mousePressEvent(QMouseEvent *event)
{
    emit sClicked(m_url);
    QWidget::mousePressEvent(event);
}

void filterItemBtn::enterEvent(QEvent *event)
{
    // A selected chip keeps its accent through enter and leave.
    if (m_hover && m_state != Selected)
        applyLooks(kAccentBackground, kAccentText);
    QWidget::enterEvent(event);
}

void filterItemBtn::leaveEvent(QEvent *event)
{
    if (m_hover && m_state != Selected)
        applyLooks(kPlainBackground, kPlainText);
    QWidget::leaveEvent(event);
}
