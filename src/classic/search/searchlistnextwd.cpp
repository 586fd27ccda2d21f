/*
 * Footer shown under a result list that is still paging: a spinner and a Retry button sit side by
 * side between stretches, and only one of them is visible at a time. It starts with the spinner
 * running and Retry hidden; the owner switches between them with showLoading() and showRetry(),
 * listens to sRetry, and marks the end of paging with setNoMore(). Retry's icon and caption change
 * colour on the Button's enter and leave signals, and the button's background colours depend on
 * the brand read at construction.
 */
#include "classic/search/searchlistnextwd.h"

#include "app/appinfo.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "widgets/button.h"
#include "widgets/stdloading.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char kGrayRetry[] = ":/image/retry_gray.png";

// Builds the Retry button's sheet; %1 is the normal background and %2 the hover background, both
// filled by a single arg() call.
QString retryStyle(const QString &background, const QString &hover)
{
    return QStringLiteral("QPushButton\n{\nbackground: %1;\nborder-radius: 4px;\nborder: 0;\n}\nQPushButton:hover\n{\n"
                          "background: %2;\n}")
        .arg(background, hover);
}
}

SearchListNextWd::SearchListNextWd(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListNextWd"));
    resize(661, 51);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background: #FFF;"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setMaximumHeight(248);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(6);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QWidget(frame);
    row->setObjectName(QStringLiteral("widget_8"));
    frameLayout->addWidget(row);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(6);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addStretch();
    m_loading = new StdLoading(row);
    m_loading->setObjectName(QStringLiteral("loadingLabel"));
    m_loading->setFixedSize(32, 32);
    rowLayout->addWidget(m_loading);
    auto *retryHolder = new QWidget(row);
    retryHolder->setObjectName(QStringLiteral("widget_9"));
    rowLayout->addWidget(retryHolder);
    rowLayout->addStretch();
    auto *retryLayout = new QVBoxLayout(retryHolder);
    retryLayout->setSpacing(6);
    retryLayout->setContentsMargins(0, 0, 0, 0);
    m_retryBtn = new Button(retryHolder);
    m_retryBtn->setObjectName(QStringLiteral("retryBtn"));
    m_retryBtn->setFixedSize(366, 32);
    m_retryBtn->setCursor(Qt::PointingHandCursor);
    retryLayout->addWidget(m_retryBtn);
    // The icon and caption live in a layout inside the button itself, with a stretch on each side,
    // so the pair stays centred in the 366 px wide button whatever the caption's length.
    auto *buttonLayout = new QHBoxLayout(m_retryBtn);
    buttonLayout->setSpacing(9);
    buttonLayout->setContentsMargins(13, 0, 13, 0);
    buttonLayout->addStretch();
    m_retryIcon = new QLabel(m_retryBtn);
    m_retryIcon->setObjectName(QStringLiteral("retryBtnIcon"));
    m_retryIcon->setFixedSize(16, 16);
    m_retryIcon->setScaledContents(true);
    m_retryIcon->setStyleSheet(QStringLiteral("background: none;"));
    m_retryIcon->setPixmap(QPixmap(QString::fromLatin1(kGrayRetry)));
    buttonLayout->addWidget(m_retryIcon);
    m_retryTitle = new QLabel(m_retryBtn);
    m_retryTitle->setObjectName(QStringLiteral("retryBtnTitle"));
    m_retryTitle->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #9C9C9C; background: none;"));
    buttonLayout->addWidget(m_retryTitle);
    buttonLayout->addStretch();
    retranslate();

    connect(m_retryBtn, &QPushButton::clicked, this, &SearchListNextWd::onRetryBtnClicked);
    m_loading->setMaxDotDiameter(5);
    m_loading->setMinDotDiameter(2);
    // The spinner is started once here and keeps running; showLoading() and showRetry() only show
    // or hide it.
    m_loading->start();
    m_retryBtn->hide();
    connect(m_retryBtn, &Button::sEnter, this, &SearchListNextWd::onRetryBtnEnter);
    connect(m_retryBtn, &Button::sLeave, this, &SearchListNextWd::onRetryBtnLeave);

    // The brand is read once, so the colours chosen here stay for the widget's life.
    const QString brand = AppInfo::instance()->appName();
    if (brand == QLatin1String(kBrandOstrell))
        m_retryBtn->setStyleSheet(retryStyle("rgb(255,230,230)", "rgba(255,230,230,0.8)"));
    else if (brand == QLatin1String(kBrandBrenvik))
        m_retryBtn->setStyleSheet(retryStyle("rgb(239,226,255)", "rgba(239,226,255,0.8)"));
    else if (brand == QLatin1String(kBrandSapphel))
        m_retryBtn->setStyleSheet(retryStyle("#F2F2F2", "rgba(255, 77, 111, 0.3)"));
    else
        m_retryBtn->setStyleSheet(retryStyle("#F2F2F2", "#E2F2FF"));
}

void SearchListNextWd::retranslate()
{
    setWindowTitle(tr("SearchListNextWd"));
    m_retryTitle->setText(tr("Retry"));
}

void SearchListNextWd::showLoading()
{
    m_loading->show();
    m_retryBtn->hide();
}

void SearchListNextWd::showRetry()
{
    m_loading->hide();
    m_retryBtn->show();
}

// isHidden() reflects this widget's own show/hide state, so the answer holds even while the footer
// or its parents are hidden, where isVisible() would report false.
bool SearchListNextWd::isLoadingShown() const
{
    return !m_loading->isHidden();
}

bool SearchListNextWd::isRetryShown() const
{
    return !m_retryBtn->isHidden();
}

// Passing true hides the whole footer; passing false only clears the flag and leaves the
// visibility as it is.
void SearchListNextWd::setNoMore(bool noMore)
{
    if (noMore)
        hide();
    m_noMore = noMore;
}

void SearchListNextWd::onRetryBtnClicked()
{
    emit sRetry();
}

// Hover look: the icon switches to the blue variant picked by kBrandKey and the caption turns
// blue; onRetryBtnLeave() restores the gray icon and the #9C9C9C caption set in the constructor.
void SearchListNextWd::onRetryBtnEnter()
{
    m_retryIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_blue_%1.png").arg(QLatin1String(kBrandKey))));
    m_retryTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: rgba(90, 72, 243, 1); background: none; "));
}

void SearchListNextWd::onRetryBtnLeave()
{
    m_retryIcon->setPixmap(QPixmap(QString::fromLatin1(kGrayRetry)));
    m_retryTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C; background: none; "));
}

// Only the window title and the Retry caption depend on the language, so retranslate() redoes just
// those before the base class handles the event.
void SearchListNextWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
