/*
 * A popup with two groups of four options, duration and upload date. Each group is an array of
 * icon-and-text pairs, and the selected index is drawn by restyle. A click stores the group's
 * index, emits both indices, sends an analytics event and hides the popup. The popup also hides on
 * focus loss, on pointer leave, and on a title leave while the pointer is outside.
 */
#include "classic/searchheader/filterlist.h"

#include "app/doveltranslatormanage.h"
#include "common/ganalytics.h"

#include "ui_filterlist.h"

#include <QGraphicsDropShadowEffect>
#include <QTimer>

namespace {
const char kCheckable[] = ":/image/checkable@2x.png";
const char kChecked[] = ":/image/checked@2x.png";
const char kAccent[] = "rgba(90, 72, 243, 1)";
const char kPlainTextStyle[] = "color: #9C9C9C;";
const char kWideLanguage[] = "nl";
constexpr int kWideWidth = 230;
}

FilterList::FilterList(QWidget *parent) : QFrame(parent), m_ui(new Ui::FilterList)
{
    m_ui->setupUi(this);
    // An array position is the index that choose stores and emits, so it must match the index
    // passed by each slot.
    m_durOptions[0] = {m_ui->durAllBtnCheckbox, m_ui->durAllBtnText};
    m_durOptions[1] = {m_ui->durUnder4BtnCheckbox, m_ui->durUnder4BtnText};
    m_durOptions[2] = {m_ui->dur4to20BtnCheckbox, m_ui->dur4to20BtnText};
    m_durOptions[3] = {m_ui->durOver20BtnCheckbox, m_ui->durOver20BtnText};
    m_dateOptions[0] = {m_ui->dateAllBtnCheckbox, m_ui->dateAllBtnText};
    m_dateOptions[1] = {m_ui->dateWeekBtnCheckbox, m_ui->dateWeekBtnText};
    m_dateOptions[2] = {m_ui->dateMonthBtnCheckbox, m_ui->dateMonthBtnText};
    m_dateOptions[3] = {m_ui->dateYearBtnCheckbox, m_ui->dateYearBtnText};
    // Both groups start at index 0.
    setDurationIndex(0);
    setDateIndex(0);

    connect(m_ui->durAllBtn, &QPushButton::clicked, this, &FilterList::onDurAllBtnClicked);
    connect(m_ui->durUnder4Btn, &QPushButton::clicked, this, &FilterList::onDurUnder4BtnClicked);
    connect(m_ui->dur4to20Btn, &QPushButton::clicked, this, &FilterList::onDur4to20BtnClicked);
    connect(m_ui->durOver20Btn, &QPushButton::clicked, this, &FilterList::onDurOver20BtnClicked);
    connect(m_ui->dateAllBtn, &QPushButton::clicked, this, &FilterList::onDateAllBtnClicked);
    connect(m_ui->dateWeekBtn, &QPushButton::clicked, this, &FilterList::onDateWeekBtnClicked);
    connect(m_ui->dateMonthBtn, &QPushButton::clicked, this, &FilterList::onDateMonthBtnClicked);
    connect(m_ui->dateYearBtn, &QPushButton::clicked, this, &FilterList::onDateYearBtnClicked);
    // Emitting sSearchTitleLeave from outside runs onSearchTitleLeave on this popup.
    connect(this, &FilterList::sSearchTitleLeave, this, &FilterList::onSearchTitleLeave);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

FilterList::~FilterList()
{
    delete m_ui;
}

void FilterList::restyle(const Option (&group)[4], int index)
{
    // All four options are reset to unchecked and plain first. An out-of-range index such as -1
    // leaves none ticked.
    for (const Option &option : group) {
        option.check->setPixmap(QPixmap(QString::fromLatin1(kCheckable)));
        option.text->setStyleSheet(QString::fromLatin1(kPlainTextStyle));
    }
    if (index >= 0 && index < 4) {
        group[index].check->setPixmap(QPixmap(QString::fromLatin1(kChecked)));
        group[index].text->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kAccent)));
    }
}

void FilterList::setDurationIndex(int index)
{
    m_durIndex = index;
    restyle(m_durOptions, index);
}

void FilterList::setDateIndex(int index)
{
    m_dateIndex = index;
    restyle(m_dateOptions, index);
}

bool FilterList::isFilterActive() const
{
    // Example: durIndex 2 and dateIndex 0 gives true while shown and false once hidden.
    return isVisible() && (m_durIndex > 0 || m_dateIndex > 0);
}

void FilterList::choose(bool duration, int index, const char *analyticsValue)
{
    if (duration)
        setDurationIndex(index);
    else
        setDateIndex(index);
    // Both indices are sent even though only one changed. For example, a duration click at 1 while
    // the date is at 3 emits (1, 3).
    emit sUseDurationAndDate(m_durIndex, m_dateIndex);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_filter"),
                                      QStringLiteral("filter_type"), QString::fromLatin1(analyticsValue));
    hide();
}

void FilterList::onDurAllBtnClicked() { choose(true, 0, "duration_all"); }
void FilterList::onDurUnder4BtnClicked() { choose(true, 1, "duration_under4"); }
void FilterList::onDur4to20BtnClicked() { choose(true, 2, "duration_4to20"); }
void FilterList::onDurOver20BtnClicked() { choose(true, 3, "duration_over20"); }
void FilterList::onDateAllBtnClicked() { choose(false, 0, "date_all"); }
void FilterList::onDateWeekBtnClicked() { choose(false, 1, "date_this_week"); }
void FilterList::onDateMonthBtnClicked() { choose(false, 2, "date_this_month"); }
void FilterList::onDateYearBtnClicked() { choose(false, 3, "date_this_year"); }

void FilterList::onSearchTitleLeave()
{
    // m_pointerInside is kept by enterEvent and leaveEvent.
    if (!m_pointerInside)
        hide();
}

void FilterList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void FilterList::enterEvent(QEvent *event)
{
    m_pointerInside = true;
    QFrame::enterEvent(event);
}

void FilterList::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    // Leaving the popup hides it no matter which option was last used.
    hide();
    QFrame::leaveEvent(event);
}

void FilterList::showEvent(QShowEvent *event)
{
    // Each show redraws both groups from the stored indices.
    restyle(m_durOptions, m_durIndex);
    restyle(m_dateOptions, m_dateIndex);
    QFrame::showEvent(event);
}

void FilterList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The event arrives while the new translator is installed, before
        // the manager records its language code.
        QTimer::singleShot(0, this, [this] {
            if (DovelTranslatorManage::instance()->language() == QLatin1String(kWideLanguage))
                resize(kWideWidth, height());
        });
    }
    QFrame::changeEvent(event);
}
