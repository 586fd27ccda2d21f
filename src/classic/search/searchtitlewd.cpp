/*
 * Builds the bar above a results page from three Buttons, each holding a label and a small picture
 * in a horizontal layout of its own, and restyles those labels and pictures on hover. Hovering
 * over the source or filter button focuses it and asks for its popup, and so does clicking it; the
 * batch button asks only when clicked. setSourceSite puts the site name on the source button. A
 * language change re-translates the fixed texts and sets the batch button's width, which is wider
 * for some languages.
 */
#include "classic/search/searchtitlewd.h"

#include "app/appcolor.h"
#include "app/appinfo.h"
#include "app/doveltranslatormanage.h"
#include "widgets/button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
// Languages whose "Batch Download" needs the wider button.
const QStringList kWideLanguages = {"it", "pt", "pl", "sv", "nl", "ja"};
// Fixed widths for the batch button: changeEvent picks one by language, and the constructor uses
// the narrow one as a minimum.
constexpr int kWideBatchWidth = 190;
constexpr int kBatchWidth = 159;

// A fixed square label that shows a resource image scaled to fit; it has no background of its own,
// so the button behind it shows through.
QLabel *picture(QWidget *parent, const char *name, int side, const char *file)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(side, side);
    label->setScaledContents(true);
    label->setStyleSheet(QStringLiteral("background: none;"));
    label->setPixmap(QPixmap(QLatin1String(file)));
    return label;
}

// Lays out a button's children in a row; only the left and right margins are set, so the children
// fill the button's height.
QHBoxLayout *innerLayout(QWidget *button, const char *name, int spacing, int margin)
{
    auto *layout = new QHBoxLayout(button);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, 0, margin, 0);
    return layout;
}
}

SearchTitleWd::SearchTitleWd(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchTitleWd"));
    setWindowTitle(tr("Form"));
    resize(605, 56);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background: #F5F5F5;"));
    // Outer row order: source, filters, a stretch, then batch, so the batch button stays at the
    // right edge.
    auto *bar = new QHBoxLayout(this);
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    bar->setContentsMargins(24, 8, 24, 8);

    m_sourceBtn = new Button(this);
    m_sourceBtn->setObjectName(QStringLiteral("search_title_source_btn"));
    m_sourceBtn->setMinimumSize(125, 28);
    m_sourceBtn->setCursor(Qt::PointingHandCursor);
    // The button's own text is drawn invisible; it only widens the button.
    m_sourceBtn->setStyleSheet(QStringLiteral("background: #F5F5F5; border: 1px solid #9C9C9C; border-radius: 14px; "
                                              "font-size: 14px; font-family: \"Open Sans\"; "
                                              "color: rgba(255,255,255,0.0);"));
    // The label and arrow sit over the button through this layout; setSourceSite sets the button's
    // own text separately.
    QHBoxLayout *sourceLayout = innerLayout(m_sourceBtn, "horizontalLayout_6", 9, 10);
    m_sourceTitle = new QLabel(m_sourceBtn);
    m_sourceTitle->setObjectName(QStringLiteral("sourceBtnTitle"));
    m_sourceTitle->setAlignment(Qt::AlignCenter);
    m_sourceTitle->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #333333; background: none; border: 0;"));
    // Default title; setSourceSite replaces it for the site codes it knows.
    m_sourceTitle->setText(tr("YouTube"));
    sourceLayout->addWidget(m_sourceTitle);
    m_sourceIcon = picture(m_sourceBtn, "sourceBtnIcon", 11, ":/image/button_down@2x.png");
    sourceLayout->addWidget(m_sourceIcon);
    bar->addWidget(m_sourceBtn);

    m_filterBtn = new Button(this);
    m_filterBtn->setObjectName(QStringLiteral("search_title_filter_btn"));
    m_filterBtn->setMinimumSize(102, 32);
    m_filterBtn->setCursor(Qt::PointingHandCursor);
    m_filterBtn->setStyleSheet(QStringLiteral("border: 0;"));
    QHBoxLayout *filterLayout = innerLayout(m_filterBtn, "horizontalLayout_5", 9, 9);
    m_filterIcon = picture(m_filterBtn, "filterBtnIcon", 18, ":/image/search_filter@2x.png");
    filterLayout->addWidget(m_filterIcon);
    m_filterTitle = new QLabel(m_filterBtn);
    m_filterTitle->setObjectName(QStringLiteral("filterBtnTitle"));
    m_filterTitle->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans Semibold\"; color: #585858; background: none;"));
    m_filterTitle->setText(tr("Filters"));
    filterLayout->addWidget(m_filterTitle);
    bar->addWidget(m_filterBtn);
    bar->addStretch();

    m_batchBtn = new Button(this);
    m_batchBtn->setObjectName(QStringLiteral("search_title_batch_btn"));
    // The fixed vertical policy keeps the button 40 pixels tall, while its width can grow with the
    // title.
    m_batchBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_batchBtn->setMinimumSize(kBatchWidth, 40);
    m_batchBtn->setCursor(Qt::PointingHandCursor);
    m_batchBtn->setFocusPolicy(Qt::StrongFocus);
    QHBoxLayout *batchLayout = innerLayout(m_batchBtn, "horizontalLayout_51", 9, 14);
    m_batchIcon = picture(m_batchBtn, "batchBtnIcon", 14, ":/image/batch_download@2x.png");
    batchLayout->addWidget(m_batchIcon);
    m_batchTitle = new QLabel(m_batchBtn);
    m_batchTitle->setObjectName(QStringLiteral("batchBtnTitle"));
    m_batchTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_batchTitle->setAlignment(Qt::AlignCenter);
    m_batchTitle->setText(tr("Batch Download"));
    batchLayout->addWidget(m_batchTitle);
    bar->addWidget(m_batchBtn);

    setCursor(Qt::ArrowCursor);
    // retranslate does nothing here; text changes come through changeEvent.
    retranslate();
    AppColor *colors = AppColor::instance();
    // Colours are read from AppColor once, here. The button background on hover comes from
    // QPushButton:hover in this sheet, while the enter and leave slots set the label colour.
    m_batchBtn->setStyleSheet(m_batchBtn->styleSheet()
                              + QStringLiteral("QPushButton {background: #FFFFFF; border: 1px solid %1; border-radius: "
                                               "8px; font-size: 14px; color: %1; }QPushButton:hover { background: %2; "
                                               "color: %3; }")
                                    .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText()));
    // Called once so the batch label and icon start in their resting look before any hover.
    onBatchBtnLeave();

    connect(m_sourceBtn, &Button::sEnter, this, &SearchTitleWd::onSourceBtnEnter);
    connect(m_sourceBtn, &Button::sLeave, this, &SearchTitleWd::onSourceBtnLeave);
    connect(m_sourceBtn, &QPushButton::clicked, this, &SearchTitleWd::onSourceBtnClicked);
    connect(m_filterBtn, &Button::sEnter, this, &SearchTitleWd::onFilterBtnEnter);
    connect(m_filterBtn, &Button::sLeave, this, &SearchTitleWd::onFilterBtnLeave);
    connect(m_filterBtn, &QPushButton::clicked, this, &SearchTitleWd::onFilterBtnClicked);
    connect(m_batchBtn, &Button::sEnter, this, &SearchTitleWd::onBatchBtnEnter);
    connect(m_batchBtn, &Button::sLeave, this, &SearchTitleWd::onBatchBtnLeave);
    connect(m_batchBtn, &QPushButton::clicked, this, &SearchTitleWd::onBatchBtnClicked);
}

void SearchTitleWd::onSourceBtnEnter()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down_blue@2x.png")));
    m_sourceTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appButton()));
    // Hover both takes focus and asks for the popup; the filter button behaves the same way.
    m_sourceBtn->setFocus();
    emit sShowSourceList(true);
}

void SearchTitleWd::onSourceBtnLeave()
{
    m_sourceIcon->setPixmap(QPixmap(QStringLiteral(":/image/button_down@2x.png")));
    m_sourceTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #333333; background: none;"));
}

void SearchTitleWd::onSourceBtnClicked()
{
    emit sShowSourceList(true);
}

void SearchTitleWd::onFilterBtnEnter()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter_active@2x.png")));
    m_filterTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::instance()->appButton()));
    m_filterBtn->setFocus();
    emit sShowFilterList(true);
}

void SearchTitleWd::onFilterBtnLeave()
{
    m_filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/search_filter@2x.png")));
    m_filterTitle->setStyleSheet(QStringLiteral("font-size: 14px;  color: #585858; background: none;"));
}

void SearchTitleWd::onFilterBtnClicked()
{
    emit sShowFilterList(true);
}

void SearchTitleWd::onBatchBtnEnter()
{
    // On hover the label uses appButtonText, which contrasts with the hover background that the
    // batch stylesheet sets.
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/Download@2x.png")));
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appButtonText()));
}

void SearchTitleWd::onBatchBtnLeave()
{
    m_batchIcon->setPixmap(QPixmap(QStringLiteral(":/image/batch_download@2x.png")));
    m_batchTitle->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::instance()->appButton()));
}

void SearchTitleWd::onBatchBtnClicked()
{
    emit sShowBatchList();
}

// A site code with no case here leaves both the title and the button text unchanged.
void SearchTitleWd::setSourceSite(int siteType)
{
    QString title;
    QString text;
    switch (siteType) {
    case 1:
        title = text = QStringLiteral("YouTube");
        break;
    case 2:
        title = text = QStringLiteral("4Shared");
        break;
    case 4:
        title = QStringLiteral("SoundCloud");
        // Spaced out so the button is as wide as the longest name needs.
        text = QStringLiteral("S o u n d C l o u d");
        break;
    case 5:
        title = text = QStringLiteral("Jamendo");
        break;
    default:
        return;
    }
    m_sourceTitle->setText(title);
    // The hidden button text sets only the width, while m_sourceTitle shows the visible name; for
    // SoundCloud the two differ.
    m_sourceBtn->setText(text);
}

void SearchTitleWd::setSourceBtnVisible(bool show)
{
    // Stays hidden whenever AppInfo reports hideUser, whatever the caller asks for.
    m_sourceBtn->setVisible(show && !AppInfo::instance()->hideUser());
}

void SearchTitleWd::setFilterBtnVisible(bool show)
{
    m_filterBtn->setVisible(show);
}

void SearchTitleWd::setBatchBtnVisible(bool show)
{
    m_batchBtn->setVisible(show);
}

bool SearchTitleWd::isBatchBtnVisible() const
{
    // isVisible is also false while the bar itself is hidden, not only after
    // setBatchBtnVisible(false).
    return m_batchBtn->isVisible();
}

void SearchTitleWd::leaveEvent(QEvent *event)
{
    // Emitted before the base handler so that listeners can hide their popups when the pointer
    // leaves the bar.
    emit sSearchTitleLeaveEvent();
    QFrame::leaveEvent(event);
}

void SearchTitleWd::changeEvent(QEvent *event)
{
    // Other change events go to QFrame unchanged; a language change is handled only here and is
    // not passed on.
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    // The source title is not re-translated here, because it holds a site name set by
    // setSourceSite.
    m_filterTitle->setText(tr("Filters"));
    m_batchTitle->setText(tr("Batch Download"));
    // The event arrives before the manager records the new language code.
    QTimer::singleShot(0, this, [this] {
        const bool wide = kWideLanguages.contains(DovelTranslatorManage::instance()->language());
        // Example: with language "ja" the button is fixed at 190 pixels, and with any language not
        // in the list at 159; setFixedWidth also replaces the 159 minimum set in the constructor.
        m_batchBtn->setFixedWidth(wide ? kWideBatchWidth : kBatchWidth);
    });
}
