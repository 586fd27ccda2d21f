/*
 * Fills the popular-sites grid from a JSON object keyed by language, each key holding a list of
 * name, url and icon entries. setRequestUrl first draws the list stored in Config, then asks the
 * engine for a fresh one; the timer asks again on each tick. Replies are matched by request id,
 * and at most one request is in flight, since m_requesting is cleared only by the matching reply.
 * A usable reply is written back to Config and drawn; otherwise the stored list is used, and the
 * block emits the error or hide-error signal to match.
 */
#include "classic/home/musichomesitesblockwd.h"

#include "ui_musichomesitesblockwd.h"

#include "app/config.h"
#include "classic/home/musichomesite.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
constexpr char kDataKey[] = "data";
constexpr char kEnglish[] = "en";
constexpr char kNameKey[] = "name";
constexpr char kUrlKey[] = "url";
constexpr char kIconKey[] = "icon";
// The engine's code for a transfer that could not reach the server.
constexpr int kNetworkUnreachable = 6;
constexpr int kHttpOk = 200;
} // namespace

MusicHomeSitesBlockWd::MusicHomeSitesBlockWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MusicHomeSitesBlockWd)
{
    m_ui->setupUi(this);
    connect(&m_refreshTimer, &QTimer::timeout, this, &MusicHomeSitesBlockWd::onTimeout);
    // The timer starts at construction, so ticks can arrive before setRequestUrl supplies an
    // address.
    m_refreshTimer.start(kRefreshMs);
    connect(Spindralutil::instance(), &Spindralutil::sPerformRemoteUrl, this,
            &MusicHomeSitesBlockWd::onPerformRemoteUrl);
}

MusicHomeSitesBlockWd::~MusicHomeSitesBlockWd()
{
    m_refreshTimer.stop();
    delete m_ui;
}

void MusicHomeSitesBlockWd::setRefreshIntervalMs(int ms)
{
    // A zero or negative interval falls back to the default; start restarts the timer from now.
    m_refreshTimer.start(ms > 0 ? ms : kRefreshMs);
}

void MusicHomeSitesBlockWd::setRequestUrl(const QString &url)
{
    m_requestUrl = url;
    const QString cached = Config::instance()->homeSitesData();
    QJsonObject object;
    // A zero result from parseJsonObject is treated as a successful parse; an empty or broken
    // stored list draws nothing and the fetch still goes ahead.
    if (!cached.isEmpty() && parseJsonObject(cached, object) == 0) {
        m_siteData = object;
        showSites(m_siteData);
    }
    getData();
}

void MusicHomeSitesBlockWd::onTimeout()
{
    getData();
}

void MusicHomeSitesBlockWd::getData()
{
    // A hidden block skips the tick entirely rather than queuing it, and the next tick tries
    // again.
    if (m_requesting || isHidden())
        return;
    m_requesting = true;
    m_requestId = Spindralutil::instance()->performRemoteUrl(m_requestUrl, QString(), false);
    qCDebug(lcClassic) << "[MusicHomeSitesBlockWd]" << m_requestUrl << " [Sites]" << m_requestId << " BEGIN";
}

void MusicHomeSitesBlockWd::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId != m_requestId)
        return;
    qCDebug(lcClassic) << "[MusicHomeSitesBlockWd]" << callbackId << " END [" << httperror << "]" << response;
    m_requesting = false;
    Config *config = Config::instance();
    const QString cached = config->homeSitesData();
    // An unreachable server leaves m_siteData, the grid and the stored list untouched.
    if (httperror == kNetworkUnreachable) {
        emit sShowNetworkError();
        return;
    }
    QJsonObject reply;
    QJsonObject data;
    if (httperror == kHttpOk && parseJsonObject(response, reply) == 0)
        data = reply.value(QLatin1String(kDataKey)).toObject();
    if (!data.isEmpty()) {
        m_siteData = data;
    } else {
        m_siteData = QJsonDocument::fromJson(cached.toUtf8()).object();
        if (m_siteData.isEmpty()) {
            qCWarning(lcClassic) << "[MusicHomeSitesBlockWd] no site list from the server (" << httperror
                                 << ") and none stored";
            emit sShowNetworkError();
            return;
        }
    }
    const QString text = QString::fromUtf8(QJsonDocument(m_siteData).toJson());
    // The stored list is rewritten only when the serialized text differs, so redrawing from the
    // stored list causes no write.
    if (text != cached)
        config->setHomeSitesData(text);
    showSites(m_siteData);
    emit sHideNetworkError();
}

void MusicHomeSitesBlockWd::showSites(const QJsonObject &siteData)
{
    // Deleting the tiles also removes them from the grid layout.
    qDeleteAll(findChildren<MusicHomeSite *>());
    // The old bottom spacer goes with the tiles it kept up.
    for (int i = m_ui->horizontalLayout_2->count() - 1; i >= 0; --i) {
        QLayoutItem *item = m_ui->horizontalLayout_2->itemAt(i);
        if (item->spacerItem())
            delete m_ui->horizontalLayout_2->takeAt(i);
    }
    const QString lang = StoragePath::readLanguage();
    QJsonArray list = siteData.value(lang).toArray();
    // A language with no list or an empty one falls back to the English list.
    if (list.isEmpty())
        list = siteData.value(QLatin1String(kEnglish)).toArray();
    int row = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject site = list.at(i).toObject();
        auto *tile = new MusicHomeSite(this);
        tile->setTitle(site.value(QLatin1String(kNameKey)).toString());
        tile->setUrl(site.value(QLatin1String(kUrlKey)).toString());
        tile->setIcon(site.value(QLatin1String(kIconKey)).toString());
        // With eight per row, entry 9 goes to row 1, column 1.
        row = i / kTilesPerRow;
        m_ui->horizontalLayout_2->addWidget(tile, row, i % kTilesPerRow);
    }
    // Ten tiles end on row 1, so the spacer takes row 2; an empty list puts it in row 0.
    const int spacerRow = list.isEmpty() ? 0 : row + 1;
    m_ui->horizontalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding),
                                      spacerRow, 0);
}
