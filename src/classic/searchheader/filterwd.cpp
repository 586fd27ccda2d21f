/*
 * Shows the site's search filters as chips and reruns the search with one when it is clicked. The
 * constructor labels each chip with the text that setFilterData later matches against the reply
 * labels. applyFilterItem sets the matching chip's state and URL. A click hides the pop-up and
 * hands the chip's string to the search service, and leaving the widget or losing focus also hides
 * it.
 */
#include "classic/searchheader/filterwd.h"

#include "classic/searchheader/filteritembtn.h"
#include "common/jsonutils.h"
#include "engine/search.h"

#include "ui_filterwd.h"

#include <QGraphicsDropShadowEffect>
#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr char kData[] = "data";
constexpr char kFit[] = "fit";
constexpr char kLabel[] = "label";
constexpr char kSimpleText[] = "simpleText";
constexpr char kStatus[] = "status";
constexpr char kSelected[] = "FILTER_STATUS_SELECTED";
constexpr char kDisabled[] = "FILTER_STATUS_DISABLED";
constexpr char kEndpoint[] = "navigationEndpoint";
constexpr char kCommandMetadata[] = "commandMetadata";
constexpr char kWebCommandMetadata[] = "webCommandMetadata";
constexpr char kUrl[] = "url";
constexpr int kYouTube = 1;
} // namespace

filterWd::filterWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::filterWdClass)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // The texts are the site's English labels the reply is matched against,
    // so they never go through the translator.
    const std::pair<filterItemBtn *, const char *> chips[] = {
        {m_ui->hdBtn, "HD"},
        {m_ui->_4kBtn, "4K"},
        {m_ui->subtitlesBtn, "Subtitles/CC"},
        {m_ui->liveBtn, "Live"},
        {m_ui->todayBtn, "Today"},
        {m_ui->weekBtn, "This week"},
        {m_ui->monthBtn, "This month"},
        {m_ui->yearBtn, "This year"},
        {m_ui->_4Minuts, "Under 4 minutes"},
        {m_ui->_4_20Minuts, "4 - 20 minutes"},
        {m_ui->over20Minuts, "Over 20 minutes"},
    };
    // The order of m_chips follows this table, and the string each chip sends with sClicked goes
    // to onFilterClicked.
    for (const auto &chip : chips) {
        m_chips.append(chip.first);
        chip.first->setText(QLatin1String(chip.second));
        connect(chip.first, &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
    }

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

filterWd::~filterWd()
{
    delete m_ui;
}

void filterWd::setFilterData(const QString &replyText)
{
    const QJsonObject reply = stringToJsonObject(replyText);
    // A reply lacking either key returns here and leaves every chip in its previous state.
    if (!reply.contains(QLatin1String(kData)))
        return;
    const QJsonObject data = reply.value(QLatin1String(kData)).toObject();
    if (!data.contains(QLatin1String(kFit)))
        return;
    const QJsonArray fit = data.value(QLatin1String(kFit)).toArray();
    // Entries that are not objects become empty objects, and their empty label matches no chip
    // because every chip has a non-empty text.
    for (const QJsonValue &filter : fit)
        applyFilterItem(filter.toObject());
}

void filterWd::applyFilterItem(const QJsonObject &filter)
{
    const QString label = filter.value(QLatin1String(kLabel)).toObject().value(QLatin1String(kSimpleText)).toString();
    // Only the first chip whose text equals the label is updated, and a label matching no chip is
    // ignored.
    for (filterItemBtn *chip : qAsConst(m_chips)) {
        if (chip->text() != label)
            continue;
        const QString status = filter.value(QLatin1String(kStatus)).toString();
        const bool disabled = status == QLatin1String(kDisabled);
        // The status picks the state: the selected status wins, then the disabled one, and any
        // other or missing status gives Normal.
        chip->setState(status == QLatin1String(kSelected) ? filterItemBtn::Selected
                       : disabled                          ? filterItemBtn::Disabled
                                                           : filterItemBtn::Normal);
        // A disabled chip keeps whatever URL it had. For the others, a missing key anywhere on
        // this path yields an empty URL, since each missing step becomes an empty object.
        if (!disabled) {
            chip->setUrl(filter.value(QLatin1String(kEndpoint))
                             .toObject()
                             .value(QLatin1String(kCommandMetadata))
                             .toObject()
                             .value(QLatin1String(kWebCommandMetadata))
                             .toObject()
                             .value(QLatin1String(kUrl))
                             .toString());
        }
        return;
    }
}

void filterWd::onFilterClicked(QString strFilter)
{
    // The pop-up closes on any chip click, before the search runs with the chip's string for the
    // kYouTube site type.
    hide();
    Search::instance()->searchWithFilterUrl(kYouTube, strFilter);
}

void filterWd::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void filterWd::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}

void filterWd::enterEvent(QEvent *event)
{
    show();
    QWidget::enterEvent(event);
}
