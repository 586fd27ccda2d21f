/*
 * One tab header: a title label, an icon label and a close button, reporting hover, leave, click
 * and close to its container through signals. setTitle keeps the given title in m_title and shows
 * it or a translated fallback; retranslate and language changes run setTitle again on m_title, so
 * the fallback follows the language. resizeEvent keeps the close button at the right edge, fits
 * the title before it and hides the icon once the header grows too narrow.
 */
#include "web/tabheaderbtnwd.h"

#include "common/textformat.h"
#include "ui_tabheaderbtnwd.h"
#include "widgets/textmetrics.h"

#include <QEvent>
#include <QMouseEvent>

namespace {
// A title equal to exactly this text is stored as kDefaultTitle instead.
const char kTitleSentinel[] = "Title";
// Width in pixels the fallback title is elided to.
const int kDefaultTitleWidth = 78;
const int kCloseRightInset = 5;
// Below this the icon would sit under the close button.
const int kIconMinCloseX = 21;
const int kIconSize = 16;
} // namespace

TabHeaderBtnWd::TabHeaderBtnWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeaderBtnWd)
{
    m_ui->setupUi(this);
    m_titleLabel = m_ui->tabtitleLab;
    m_iconLabel = m_ui->tabIconLab;
    m_closeButton = m_ui->tabCloseBtn;
    // Connected in this order, so the header hides itself before close reaches the container.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_closeButton, &QPushButton::clicked, this, &TabHeaderBtnWd::close);
    m_closeButton->setToolTip(toolTipHtml(tr("Close")));
}

TabHeaderBtnWd::~TabHeaderBtnWd()
{
    delete m_ui;
}

QString TabHeaderBtnWd::shownTitle() const
{
    return m_titleLabel->text();
}

bool TabHeaderBtnWd::isIconShown() const
{
    // Asks about the label itself, so the answer stays true while the whole header or window is
    // hidden.
    return !m_iconLabel->isHidden();
}

void TabHeaderBtnWd::retranslate()
{
    m_ui->retranslateUi(this);
    setTitle(m_title);
}

void TabHeaderBtnWd::setTitle(const QString &title)
{
    m_title = title == QLatin1String(kTitleSentinel) ? QString::fromLatin1(kDefaultTitle) : title;
    // Tested on the given title: an empty one leaves m_title empty, so later calls on m_title show
    // the fallback in the current language again.
    if (title.isEmpty()) {
        const QString text = tr("All Sites");
        m_titleLabel->setText(elideTextRight(text, m_titleLabel->font(), kDefaultTitleWidth));
        setToolTip(toolTipHtml(text));
    } else {
        // Long page titles are clipped by the label, not elided.
        m_titleLabel->setText(m_title);
        setToolTip(toolTipHtml(m_title));
    }
    // Applied on every call, so each retranslate and language change gives the close button the
    // current translation.
    m_closeButton->setToolTip(toolTipHtml(tr("Close")));
}

void TabHeaderBtnWd::setIcon(const QIcon &icon)
{
    if (icon.isNull())
        m_iconLabel->clear();
    else
        m_iconLabel->setPixmap(icon.pixmap(kIconSize, kIconSize, QIcon::Normal, QIcon::Off));
}

void TabHeaderBtnWd::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; the next release of any button emits it, wherever the
    // pointer is, and disarms it.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TabHeaderBtnWd::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
    m_pressed = false;
}

void TabHeaderBtnWd::enterEvent(QEvent *event)
{
    emit hover();
    QWidget::enterEvent(event);
}

void TabHeaderBtnWd::leaveEvent(QEvent *event)
{
    emit leave();
    QWidget::leaveEvent(event);
}

void TabHeaderBtnWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QRect close = m_closeButton->geometry();
    // E.g. a 125 px header puts the close button's right column at 119, leaving five free columns.
    close.moveRight(width() - 1 - kCloseRightInset);
    m_closeButton->setGeometry(close);
    QRect title = m_titleLabel->geometry();
    title.setRight(close.left() - 1);
    m_titleLabel->setGeometry(title);
    // The icon returns as soon as a wider header moves the close button past x 21.
    m_iconLabel->setVisible(close.x() > kIconMinCloseX);
}

void TabHeaderBtnWd::changeEvent(QEvent *event)
{
    // Handled without the base call; setTitle brings the fallback title and the close tool tip
    // into the new language.
    if (event->type() == QEvent::LanguageChange) {
        setTitle(m_title);
        return;
    }
    QWidget::changeEvent(event);
}
