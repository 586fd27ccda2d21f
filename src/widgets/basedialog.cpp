/*
 * Builds a frameless dialog by nesting widgets: a central widget carrying the shadow border image,
 * a caption label holding the logo and close button, and m_mainFrame for the content. The mouse
 * handlers share press state. A left press in the outer 20 px band starts a resize with edge bits,
 * and a press in the top band starts a drag. Move events apply these through resizeTo or dragTo,
 * and a release or a focus loss clears them. Maximising is tracked in m_maximized alongside Qt's
 * own state, with the normal geometry kept to return to. The size helpers add the shadow margin
 * and the visible caption height to the content size.
 */
#include "widgets/basedialog.h"

#include "common/logging.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Width of the shadow rim, which is also the band in which a press resizes.
const int kShadowWidth = 20;
// A dragged dialog keeps this much of itself reachable on screen.
const int kDragKeepVisible = 50;
const char kCloseIcon[] = ":/image/close.png";
const char kLogoPicture[] = ":/image/logo@2x.png";
const char kCloseButtonSheet[] =
    "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
    "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}";
} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool shadow)
    : QDialog(parent)
    , m_shadow(shadow)
{
    // The frameless flag is added to the dialog's existing flags rather than replacing them.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName("mainCentralWidget");
    dialogLayout->addWidget(m_centralWidget);

    m_centralLayout = new QVBoxLayout(m_centralWidget);
    m_centralLayout->setSpacing(0);
    // The margin is 20 px when shadowed, which leaves room for the border image around the
    // content; otherwise it is 0.
    const int margin = shadowMargin();
    m_centralLayout->setContentsMargins(margin, margin, margin, margin);

    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName("mainCaptionTitle");
    m_captionLabel->setMaximumSize(QWIDGETSIZE_MAX, m_captionHeight);
    m_captionLabel->setMinimumSize(0, m_captionHeight);
    // The indent keeps the title text clear of the logo. With the default height of 30, the logo
    // is 20 px and the indent is 36 px.
    m_captionLabel->setIndent(m_captionHeight * 2 / 3 + 16);
    auto *captionLayout = new QHBoxLayout(m_captionLabel);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    captionLayout->setDirection(QBoxLayout::LeftToRight);

    const int iconSide = m_captionHeight * 2 / 3;
    m_logoLabel = new QLabel(m_captionLabel);
    m_logoLabel->setPixmap(QPixmap(kLogoPicture));
    m_logoLabel->setScaledContents(true);
    m_logoLabel->setMaximumSize(iconSide, iconSide);
    captionLayout->addWidget(m_logoLabel);
    captionLayout->addStretch();

    m_closeButton = new QPushButton(m_captionLabel);
    m_closeButton->setObjectName("mainCaptionCloseBtn");
    m_closeButton->setMaximumSize(iconSide, iconSide);
    m_closeButton->setIcon(QIcon(kCloseIcon));
    m_closeButton->setStyleSheet(kCloseButtonSheet);
    captionLayout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    m_centralLayout->addWidget(m_captionLabel);

    m_mainFrame = new QFrame(m_centralWidget);
    m_mainFrame->setObjectName("baseMainFrame");
    m_mainFrame->setFrameShape(QFrame::NoFrame);
    m_centralLayout->addWidget(m_mainFrame);

    // The rim is always drawn 20 wide; without the shadow margin it sits
    // under the content and stays invisible.
    setStyleSheet(QString("QWidget#mainCentralWidget{border-width: %1px; "
                          "border-image: url(:/image/main_window_shadow.png) %1; }")
                      .arg(kShadowWidth)
                  + "QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }");
}

BaseDialog::~BaseDialog() = default;

int BaseDialog::shadowMargin() const
{
    return m_shadow ? kShadowWidth : 0;
}

int BaseDialog::visibleCaptionHeight() const
{
    // This uses the laid-out height, not m_captionHeight, and gives 0 while the caption is hidden.
    return m_captionVisible ? m_captionLabel->geometry().height() : 0;
}

void BaseDialog::setCaptionVisible(bool visible)
{
    m_captionVisible = visible;
    m_captionLabel->setVisible(visible);
}

void BaseDialog::setDragBand(int height)
{
    // The caption is hidden first, so setCaptionHeight only stores the height. That stored height
    // then bounds the drag press band and the double-click band.
    setCaptionVisible(false);
    setMovable(true);
    setCaptionHeight(height);
}

void BaseDialog::setTitle(const QString &text)
{
    m_captionLabel->setText(text);
}

void BaseDialog::setCaptionHeight(int height)
{
    m_captionHeight = height;
    // While the caption is hidden, only the stored height changes and the caption widgets keep
    // their old sizes.
    if (!m_captionVisible)
        return;
    const int iconSide = height * 2 / 3;
    m_captionLabel->setMaximumSize(QWIDGETSIZE_MAX, height);
    m_captionLabel->setMinimumSize(0, height);
    m_captionLabel->setIndent(iconSide + 16);
    m_logoLabel->setFixedSize(iconSide, iconSide);
    m_closeButton->setIcon(QIcon(kCloseIcon));
    // Example: a height of 30 gives a 10x10 icon on a 20x20 button.
    m_closeButton->setIconSize(QSize(height / 3, height / 3));
    m_closeButton->setFixedSize(iconSide, iconSide);
}

void BaseDialog::setMovable(bool movable)
{
    m_movable = movable;
}

void BaseDialog::setDoubleClickMaximize(bool on)
{
    m_doubleClickMaximize = on;
}

void BaseDialog::setEscEnterEnabled(bool on)
{
    m_escEnterEnabled = on;
}

void BaseDialog::setResizable(bool on)
{
    m_resizable = on;
    // The hover cursor needs move events without a pressed button.
    setMouseTracking(on);
    // Only children that exist now are switched; widgets added later keep their own tracking
    // setting.
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->setMouseTracking(on);
}

void BaseDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    // The central widget is made translucent so its rounded corners show what lies behind them.
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    // The sheet is rebuilt from the dialog's own sheet and then set on the central widget, so this
    // call's radius rules replace those from an earlier call there.
    QString sheet = styleSheet();
    if (m_captionVisible) {
        sheet += QString("QFrame#baseMainFrame{ border-bottom-left-radius: %1px; "
                         "border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        // The caption label's sheet is appended to on each call, so repeated calls stack rules and
        // the last one wins.
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet()
                                      + QString("QLabel#mainCaptionTitle { border-top-left-radius: %1px; "
                                                "border-top-right-radius: %1px; } ")
                                            .arg(radius));
    } else {
        sheet += QString("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);
    if (m_shadow) {
        // setGraphicsEffect takes ownership of the effect and deletes any effect set before it.
        auto *effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(20);
        effect->setColor(QColor(200, 200, 200, 255));
        effect->setOffset(0, 4);
        setGraphicsEffect(effect);
    }
}

void BaseDialog::adjustToContent()
{
    const int margin = shadowMargin();
    // Example: a 400x300 frame with a visible 30 px caption and a 20 px margin gives a 440x370
    // dialog.
    resize(m_mainFrame->width() + 2 * margin,
           m_mainFrame->height() + visibleCaptionHeight() + 2 * margin);
    centerWidget(this, false);
}

void BaseDialog::setContentSize(int width, int height)
{
    const int margin = shadowMargin();
    setGeometry(0, 0, width + 2 * margin, height + 2 * margin + visibleCaptionHeight());
    centerWidget(this, false);
}

QRect BaseDialog::contentGeometry() const
{
    const int margin = shadowMargin();
    return QRect(x() + margin, y() + margin, m_mainFrame->width(), m_mainFrame->height());
}

void BaseDialog::centerWidget(QWidget *widget, bool onScreen)
{
    if (!widget)
        return;
    const int w = widget->width();
    const int h = widget->height();
    QWidget *parent = widget->parentWidget();
    // Falls back to the primary screen. With no screen, s is empty and the widget lands at minus
    // half its own size.
    if (!parent || onScreen) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect s = screen ? screen->geometry() : QRect();
        widget->move(s.x() + (s.width() - w) / 2, s.y() + (s.height() - h) / 2);
        return;
    }
    // The parent's origin is taken globally because move on a top-level widget such as a dialog is
    // in screen coordinates.
    const QPoint p = parent->mapToGlobal(QPoint(0, 0));
    widget->move(p.x() + (parent->width() - w) / 2, p.y() + (parent->height() - h) / 2);
}

void BaseDialog::setMaskLayerVisible(bool visible, bool transparent)
{
    // The mask is created on the first call, even when that call hides it.
    if (!m_maskLayer)
        m_maskLayer = new QWidget(m_centralWidget);
    if (visible) {
        // An alpha of 0.5 dims the content. With transparent set, the alpha is 0, so the mask
        // still covers the content but does not darken it.
        m_maskLayer->setStyleSheet(QString("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                                       .arg(QString::number(transparent ? 0.0 : 0.5))
                                       .arg(0));
        if (isMaximizedState()) {
            m_maskLayer->move(0, 0);
            m_maskLayer->setFixedSize(size());
        } else {
            // The mask is inset by the rim on every side. Example: a 440x370 dialog gets a 400x330
            // mask at (20,20).
            m_maskLayer->move(kShadowWidth, kShadowWidth);
            m_maskLayer->setFixedSize(width() - 2 * kShadowWidth, height() - 2 * kShadowWidth);
        }
        m_maskLayer->raise();
    }
    m_maskLayer->setVisible(visible);
}

void BaseDialog::setShadowEffect(QWidget *widget, double opacity)
{
    if (!widget)
        return;
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setColor(QColor(0, 0, 0, int(opacity * 255)));
    effect->setOffset(0, 4);
    widget->setGraphicsEffect(effect);
}

bool BaseDialog::isMaximizedState() const
{
    return m_maximized || isMaximized();
}

void BaseDialog::maximizedOrNormalWindow()
{
    // Setting the geometry of a maximised widget drops Qt's maximised state,
    // so the dialog keeps its own, and its normal geometry to come back to.
    if (isMaximizedState()) {
        m_maximized = false;
        const int margin = shadowMargin();
        // Restoring the rim margins puts the shadow back around the content of the normal-sized
        // dialog.
        m_centralLayout->setContentsMargins(margin, margin, margin, margin);
        showNormal();
        // The stored geometry is invalid if this method never maximised the dialog, for example
        // when the window system did; Qt's normal geometry is then kept.
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
        emit windowShowState(false);
        return;
    }
    m_normalGeometry = geometry();
    m_maximized = true;
    // With no margins, the maximised content fills the screen without the shadow rim.
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    showMaximized();
    // A cursor outside every screen leaves the dialog on its own screen.
    QScreen *target = QGuiApplication::screenAt(QCursor::pos());
    if (!target)
        target = screen();
    // availableGeometry leaves out areas the window system reserves, such as task bars.
    if (target)
        setGeometry(target->availableGeometry());
    emit windowShowState(true);
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (m_shadow) {
        if (m_resizable && event->button() == Qt::LeftButton) {
            // Global press points are compared with geometry(), which is in screen coordinates for
            // this top-level dialog.
            const QPoint p = event->globalPos();
            const QRect r = geometry();
            const bool right = p.x() > r.right() - kShadowWidth;
            const bool left = p.x() < r.left() + kShadowWidth;
            const bool bottom = p.y() > r.bottom() - kShadowWidth;
            const bool top = p.y() < r.top() + kShadowWidth;
            int edges = 0;
            // Corners are tested before single edges so that a corner press resizes two sides.
            // Example: for a 440x370 dialog at (100,100), r.right() is 539 and r.bottom() is 469,
            // so a press at (530,460) gives EdgeRight | EdgeBottom.
            if (right && bottom)
                edges = EdgeRight | EdgeBottom;
            else if (left && top)
                edges = EdgeLeft | EdgeTop;
            else if (right && top)
                edges = EdgeRight | EdgeTop;
            else if (left && bottom)
                edges = EdgeLeft | EdgeBottom;
            else if (right)
                edges = EdgeRight;
            else if (bottom)
                edges = EdgeBottom;
            else if (left)
                edges = EdgeLeft;
            else if (top)
                edges = EdgeTop;
            if (edges) {
                m_resizing = true;
                m_pressPos = p;
                m_pressGeometry = geometry();
                m_resizeEdges = edges;
            }
        }
        // The drag band is in widget coordinates: with the defaults, a press above y = 50 drags.
        // No drag starts while resizing or maximised.
        if (!m_resizing && !isMaximizedState() && m_movable && event->button() == Qt::LeftButton
            && event->pos().y() < m_captionHeight + kShadowWidth) {
            m_dragging = true;
            m_dragOffset = event->globalPos() - geometry().topLeft();
        }
        // Events are accepted only on shadowed dialogs, but the base handler runs either way.
        event->accept();
    }
    QWidget::mousePressEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_resizing = false;
    event->accept();
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_shadow || !m_doubleClickMaximize)
        return;
    // A maximised dialog has no rim margin, so its caption starts at the top and the band is just
    // the caption height.
    const int band = isMaximizedState() ? m_captionHeight : m_captionHeight + kShadowWidth;
    if (event->pos().y() < band)
        maximizedOrNormalWindow();
}

void BaseDialog::updateCursorShape(const QPoint &p)
{
    const QRect r = geometry();
    const bool right = p.x() > r.right() - kShadowWidth;
    const bool left = p.x() < r.left() + kShadowWidth;
    const bool bottom = p.y() > r.bottom() - kShadowWidth;
    const bool top = p.y() < r.top() + kShadowWidth;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners use the 20 px rim. Single edges use narrower bands: 15 px at the right and bottom,
    // 12 px at the left and top.
    if ((right && bottom) || (left && top))
        shape = Qt::SizeFDiagCursor;
    else if ((right && top) || (left && bottom))
        shape = Qt::SizeBDiagCursor;
    else if (p.x() > r.right() - 15)
        shape = Qt::SizeHorCursor;
    else if (p.y() > r.bottom() - 15)
        shape = Qt::SizeVerCursor;
    else if (p.x() < r.left() + 12)
        shape = Qt::SizeHorCursor;
    else if (p.y() < r.top() + 12)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

void BaseDialog::resizeTo(const QPoint &globalPos)
{
    // The delta is always applied to the geometry saved at the press, so repeated moves do not add
    // up rounding drift.
    const QPoint d = globalPos - m_pressPos;
    const int minWidth = m_mainFrame->minimumWidth() + 2 * kShadowWidth;
    const int minHeight = m_mainFrame->minimumHeight() + 2 * kShadowWidth;
    QRect g = m_pressGeometry;
    if (m_resizeEdges & EdgeRight)
        g.setWidth(g.width() + d.x());
    if (m_resizeEdges & EdgeBottom)
        g.setHeight(g.height() + d.y());
    // Moving the left edge keeps the right one fixed. If the width drops below the minimum, the
    // left edge is pushed back. Example: with right 539 and minWidth 240, left becomes 300.
    if (m_resizeEdges & EdgeLeft) {
        g.setLeft(g.left() + d.x());
        if (g.width() < minWidth)
            g.setLeft(g.right() - minWidth + 1);
    }
    if (m_resizeEdges & EdgeTop) {
        g.setTop(g.top() + d.y());
        if (g.height() < minHeight)
            g.setTop(g.bottom() - minHeight + 1);
    }
    if (m_resizeEdges)
        setGeometry(g);
}

void BaseDialog::dragTo(const QPoint &globalPos)
{
    // t is the requested top-left, keeping the grab point under the cursor.
    QPoint t = globalPos - m_dragOffset;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect();
    int totalWidth = 0;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *s : screens)
        totalWidth += s->geometry().width();
    // The dialog keeps 50 px above the primary screen's available bottom. Example: with a bottom
    // of 1039, y is at most 989. The x limit is the sum of all screen widths.
    if (t.y() + kDragKeepVisible > available.bottom())
        t.setY(available.bottom() - kDragKeepVisible);
    if (t.x() + kDragKeepVisible >= totalWidth)
        t.setX(totalWidth - kDragKeepVisible);
    // Once the top would pass 50 px above the screen, it is held at -40 so part of the drag band
    // stays reachable.
    if (t.y() + kDragKeepVisible <= 0)
        t.setY(-40);
    move(t);
    // Follow where the window system actually put us.
    m_dragOffset = (t + m_dragOffset) - geometry().topLeft();
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_shadow) {
        // A maximised dialog keeps its size whatever was pressed.
        if (m_resizable && !isMaximizedState()) {
            updateCursorShape(event->globalPos());
            if (m_resizing)
                resizeTo(event->globalPos());
        }
        if (m_movable && m_dragging)
            dragTo(event->globalPos());
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Unless enabled, Esc and Enter are swallowed here, so QDialog never gets to reject the dialog
    // or press its default button.
    if (!m_escEnterEnabled && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter))
        return;
    QDialog::keyPressEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    // Clearing on focus loss keeps a release that lands elsewhere from leaving a drag or resize
    // running.
    m_dragging = false;
    m_resizing = false;
    QWidget::focusOutEvent(event);
}

void BaseDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    qCDebug(lcWidgets) << "BaseDialog::resizeEvent";
}
