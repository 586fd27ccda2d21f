/*
 * Holds one search result's fields, read once from its JSON item, together with the per-item state
 * that rows showing it share: the check state, the last matching parse reply and the
 * repeat-download flag. An item that arrives already parsed also takes its media list from the
 * download info, but only for the image and video kinds. Rows call connectEngine so that replies
 * whose callback id matches this item are stored and relayed through sParseUtubedlUrl.
 * snapshotCache returns one map that lives for the whole program.
 */
#include "classic/searchrows/listitemprivatedata.h"

#include "classic/searchrows/searchrowkeys.h"
#include "common/jsonparse.h"
#include "data/datamanage.h"
#include "engine/spindralutil.h"

namespace {
constexpr char kIsChecked[] = "isChecked";
constexpr char kIsShort[] = "isShort";
constexpr int kImageBit = 4;
constexpr int kVideoBit = 2;
} // namespace

ListItemPrivateData::ListItemPrivateData(QJsonObject item, QObject *parent)
    : QObject(parent)
{
    using namespace searchrowkeys;
    m_isParsed = item.value(kIsParsed).toBool();
    // Other kinds leave the media list empty, and then the download URL stays empty too.
    if (m_isParsed) {
        const int kind = item.value(kBit).toInt();
        const QJsonObject info = item.value(kResultDownloadInfo).toObject();
        if (kind == kImageBit)
            m_mediaList = info.value(kImages).toArray();
        else if (kind == kVideoBit)
            m_mediaList = info.value(kVideos).toArray();
        // Each pass overwrites the URL, so the last entry wins. For example, with three entries
        // only the third URL is kept.
        for (const QJsonValue &entry : qAsConst(m_mediaList))
            m_mediaUrl = entry.toObject().value(kUrl).toString();
    }
    m_title = item.value(kTitle).toString().simplified();
    m_thumbnail = item.value(kThumbnail).toString();
    m_url = item.value(kUrl).toString();
    m_format = item.value(kFormat).toString();
    m_duration = item.value(kDuration).toString();
    // This reads the same key as kind above, so for a parsed item bit() matches the kind that
    // chose the media list.
    m_bit = item.value(kBit).toInt();
    m_formatNote = item.value(kFormatNote).toString();
    m_fileSize = item.value(kFileSize).toString();
    m_ext = item.value(kExt).toString();
    m_isShort = item.value(kIsShort).toBool();
    m_searchType = item.value(kSearchType).toString();
    m_playlistTitle = item.value(kPlaylistTitle).toString();
    m_isChecked = item.value(kIsChecked).toBool();
}

void ListItemPrivateData::connectEngine()
{
    // A row is built for the same item many times while the list scrolls;
    // one connection keeps the reply from being stored and relayed twice.
    connect(Spindralutil::instance(), &Spindralutil::sParseUtubedlUrl, this, &ListItemPrivateData::onParseUtubedlUrl,
            Qt::UniqueConnection);
}

void ListItemPrivateData::setChecked(bool checked)
{
    m_isChecked = checked;
    // Any explicit call ends the following of the select-all box, even one that sets the value it
    // already had.
    m_defaultChecked = false;
    emit sChecked(checked);
}

bool ListItemPrivateData::isParseSucceeded() const
{
    QJsonObject reply;
    if (parseJsonObject(m_parseReply, reply) != 0)
        return false;
    // A reply without a code object, or without an error text in it, yields empty text, which does
    // not match, so the result is false.
    return reply.value(searchrowkeys::kCode).toObject().value(searchrowkeys::kError).toString()
        == QLatin1String(searchrowkeys::kSuccess);
}

void ListItemPrivateData::keepParseReply(bool keep)
{
    if (!keep)
        m_parseReply.clear();
}

void ListItemPrivateData::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    // The id starts at -1, so this item ignores replies until an id is set.
    if (callbackId != m_parseCallbackId)
        return;
    m_parseReply = response;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
}

void ListItemPrivateData::onUpdateRepeatDownState(QString format)
{
    m_isRepeatDownload = DataManage::instance()->isRepeatDownload(m_url, format);
}

QMap<int, QString> &snapshotCache()
{
    // A function-local static, built on the first call and then shared by every caller.
    static QMap<int, QString> cache;
    return cache;
}
