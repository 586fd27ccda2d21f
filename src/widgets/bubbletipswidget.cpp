/*
 * Draws a rounded bubble in m_background inside a 10 px transparent border, with a small
 * triangular arrow on one side, placed at a fraction along that side. The bubble holds a text
 * label plus either a close button (manual mode) or an OK button. In hover mode, setHoverWidget
 * installs an event filter: Enter on the watched widget positions and shows the bubble, and Leave
 * hides it. Manual bubbles ignore those events and go away only through the button, which emits
 * sTipResult. Both buttons hide the bubble rather than close it, so delete-on-close is not
 * triggered there.
 */
#include "widgets/bubbletipswidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Transparent border around the bubble; the arrow reaches into it.
const int kBorder = 10;
const char kCloseIcon[] = ":/image/nav_close@2x.png";
} // namespace

BubbleTipsWidget::BubbleTipsWidget(QWidget *parent, bool manual)
    : QWidget(parent)
    , m_manual(manual)
{
    initWindow();
    m_layout = new QHBoxLayout(this);
    m_textLabel = makeTextLabel();
    m_layout->addWidget(m_textLabel);
    m_closeButton = new QPushButton(this);
    // The close button is created in both modes but visible only in manual mode; styleCloseButton
    // adds it to the layout either way.
    m_closeButton->setVisible(manual);
    styleCloseButton(m_closeButton, m_layout, QSize(16, 16));
    // In manual mode the right margin becomes 4 instead of 8, so the margins are (8,4,4,4).
    setMargins(8, 4, 8);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        hide();
        emit sTipResult();
    });
}

// The unnamed int argument is ignored. m_closeButton stays null in this constructor.
BubbleTipsWidget::BubbleTipsWidget(bool hasOkButton, QWidget *parent, int, bool vertical)
    : QWidget(parent)
    , m_hasOkButton(hasOkButton)
{
    initWindow();
    if (vertical) {
        m_layout = new QVBoxLayout(this);
        m_layout->setSpacing(0);
    } else {
        m_layout = new QHBoxLayout(this);
    }
    m_textLabel = makeTextLabel();
    m_layout->addWidget(m_textLabel);
    if (hasOkButton) {
        m_okButton = new QPushButton(this);
        m_layout->addWidget(m_okButton, 0, Qt::AlignCenter);
        connect(m_okButton, &QPushButton::clicked, this, [this] {
            hide();
            emit sOkClick();
        });
    }
    setMargins(8, 4, 8);
}

void BubbleTipsWidget::initWindow()
{
    // A frameless tool window floats above its parent without a taskbar entry of its own.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

QLabel *BubbleTipsWidget::makeTextLabel()
{
    auto *label = new QLabel(this);
    label->setStyleSheet("color: #FFFFFF;font-size: 12px;line-height: 20px;text-align: left;font-weight: 400;");
    return label;
}

void BubbleTipsWidget::setHoverWidget(QWidget *widget)
{
    // The filter is moved from the previously watched widget, so only one widget drives the bubble
    // at a time.
    if (m_hoverWidget)
        m_hoverWidget->removeEventFilter(this);
    m_hoverWidget = widget;
    if (widget)
        widget->installEventFilter(this);
}

void BubbleTipsWidget::setArrow(int side, double position)
{
    m_arrowSide = side;
    m_arrowPosition = position;
}

void BubbleTipsWidget::setBackgroundColor(int red, int green, int blue, int alpha)
{
    m_background = QColor(red, green, blue, alpha);
    // Restyles the close button at its current size so its background follows the new colour. This
    // step is skipped when no close button exists.
    if (m_closeButton)
        styleCloseButton(m_closeButton, m_layout, m_closeButton->size());
}

void BubbleTipsWidget::setText(const QString &text, const QColor &color, bool wordWrap)
{
    m_textLabel->setText(text);
    m_textLabel->setWordWrap(wordWrap);
    m_textLabel->setStyleSheet(QString("background-color:transparent;color: rgb(%1, %2, %3);font-size: 12px;"
                                       "line-height: 18px; text-align: left;")
                                   .arg(color.red())
                                   .arg(color.green())
                                   .arg(color.blue()));
}

void BubbleTipsWidget::setRichText(const QString &text, const QString &styleSheet)
{
    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setText(text);
    m_textLabel->setStyleSheet(styleSheet);
}

void BubbleTipsWidget::setTextWidth(int width)
{
    m_textLabel->setFixedWidth(width);
    m_textLabel->setWordWrap(true);
}

void BubbleTipsWidget::setTextFont(const QFont &font)
{
    m_textLabel->setFont(font);
}

void BubbleTipsWidget::setTextAlignment(Qt::Alignment alignment)
{
    m_textLabel->setAlignment(alignment);
}

void BubbleTipsWidget::setOkButton(const QString &text, const QString &styleSheet, const QSize &size)
{
    if (!m_okButton)
        return;
    m_okButton->setText(text);
    m_okButton->setStyleSheet(styleSheet);
    m_okButton->setFixedSize(size);
}

void BubbleTipsWidget::setMargins(int left, int vertical, int right)
{
    setContentsMargins(left, vertical, m_manual ? 4 : right, vertical);
}

void BubbleTipsWidget::styleCloseButton(QPushButton *button, QBoxLayout *layout, const QSize &size)
{
    button->setFixedSize(size);
    // SourceIn keeps the cross's alpha and replaces its colour with grey. A missing icon gives a
    // null pixmap, which is left unpainted.
    QPixmap cross = QIcon(kCloseIcon).pixmap(16, 16);
    if (!cross.isNull()) {
        QPainter painter(&cross);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(cross.rect(), QColor("#9C9C9C"));
    }
    button->setIcon(QIcon(cross));
    button->setStyleSheet(QString("QPushButton{background-color: rgba(%1, %2, %3, %4); border-radius:2px; }")
                              .arg(m_background.red())
                              .arg(m_background.green())
                              .arg(m_background.blue())
                              .arg(m_background.alpha()));
    layout->addWidget(button);
}

void BubbleTipsWidget::showAtHoverWidget()
{
    if (!m_hoverWidget)
        return;
    // The bubble is shown before its size is read, so that a first showing has been laid out.
    show();
    const int w = width();
    const int h = height();
    QWidget *hoverParent = m_hoverWidget->parentWidget();
    // This is the hover widget's top-left in global coordinates. Without a parent, its pos is
    // already global.
    const QPoint p = hoverParent ? hoverParent->mapToGlobal(m_hoverWidget->pos()) : m_hoverWidget->pos();
    const int tw = m_hoverWidget->width();
    const int th = m_hoverWidget->height();
    const double f = m_arrowPosition;
    int x = 0;
    int y = 0;
    // The arrow tip sits at w * f along the bubble. Example: for ArrowTop with w = 120 and f =
    // 0.5, x = p.x() - 60 + tw/2 puts the tip over the hover widget's centre, below the widget.
    // Any side other than left, top or right places the bubble above the widget.
    switch (m_arrowSide) {
    case ArrowLeft:
        x = p.x() + tw;
        y = int(p.y() - (th / 2) * f);
        break;
    case ArrowTop:
        x = int(p.x() - w * f + tw / 2);
        y = p.y() + th;
        break;
    case ArrowRight:
        x = p.x() - w;
        y = int(p.y() - (th / 2) * f);
        break;
    default:
        x = int(p.x() - w * f + tw / 2);
        y = p.y() - h;
        break;
    }
    move(x, y);
    update();
}

bool BubbleTipsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only non-manual bubbles react. The base result is returned, so the watched widget still gets
    // its events.
    if (watched == m_hoverWidget && !m_manual) {
        if (event->type() == QEvent::Enter)
            showAtHoverWidget();
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void BubbleTipsWidget::enterEvent(QEvent *event)
{
    // Reaching the bubble counts as leaving the watched widget.
    if (m_hoverWidget) {
        QEvent leave(QEvent::Leave);
        // The synthetic Leave passes through eventFilter, so moving onto the bubble hides it.
        QApplication::sendEvent(m_hoverWidget, &leave);
    }
    QWidget::enterEvent(event);
}

void BubbleTipsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    const int w = width();
    const int h = height();
    painter.drawRoundedRect(QRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder), m_radius, m_radius);

    const double f = m_arrowPosition;
    QPolygonF arrow;
    switch (m_arrowSide) {
    case ArrowLeft:
        // The arrow base lies on the bubble edge at 10 px, and its tip reaches into the border.
        // Example: with h = 60 and f = 0.5, the points are (10,26), (6,30) and (10,34).
        arrow << QPointF(10, h * f - 4) << QPointF(6, h * f) << QPointF(10, h * f + 4);
        break;
    case ArrowTop:
        arrow << QPointF(w * f - 4, 10) << QPointF(w * f, 6) << QPointF(w * f + 4, 10);
        break;
    case ArrowRight:
        arrow << QPointF(w - 10, h * f - 4) << QPointF(w - 4, h * f) << QPointF(w - 10, h * f + 4);
        break;
    case ArrowBottom:
        arrow << QPointF(w * f - 4, h - 10) << QPointF(w * f, h - 4) << QPointF(w * f + 4, h - 10);
        break;
    default:
        // An unknown side draws only the bubble, with no arrow.
        return;
    }
    painter.drawPolygon(arrow, Qt::OddEvenFill);
}
