// The generic row's download panel: the engine parse of the item's page and
// the quality lists, subtitle and audio-track choices built from its reply.
#include "classic/searchrows/searchlistitemwd.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "classic/searchrows/listitemprivatedata.h"
#include "classic/searchrows/searchlistitemaudiowd.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchlistitemvideowd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "common/ganalytics.h"
#include "common/jsonparse.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "engine/pages.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "web/cefcookiesmanage.h"
#include "widgets/icondropdown.h"
#include "widgets/textmetrics.h"

#include "ui_searchitemdetailinfo.h"
#include "ui_searchlistitemwd.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QJsonDocument>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace searchrowkeys;

namespace {
// These must stay equal to the roles the download code reads with currentData().
constexpr int kSubtitleUrlRole = 1234;
constexpr int kTrackUrlRole = 1235;
// Shown translated; the item data keeps the English word the settings store.
constexpr char kNone[] = QT_TRANSLATE_NOOP("SearchListItemWd", "None");
// Marked for translation in this class's context so that tr() shows it, while entry 0's data keeps
// the English text that the settings store and that retranslateChoiceDefaults() looks for.
constexpr char kOriginalAudio[] = QT_TRANSLATE_NOOP("SearchListItemWd", "Original Audio");
// The app name for which the subtitle row is never shown.
constexpr const char *kNoSubtitlesBrand = kBrandSapphel;
// App names whose panels build the video list before the audio list, so the first video row wins
// the preselection even when audio would otherwise be preselected.
const char *const kVideoFirstBrands[] = {kBrandCulmera, kBrandGrastow};
// The panel height is this base, plus one choice line for each visible subtitle or track row, plus
// the quality lists' size hint.
constexpr int kBaseDetailHeight = 90;
constexpr int kChoiceLineHeight = 22;
constexpr int kPathWidth = 310;
constexpr int kSectionMinimumWidth = 250;
constexpr char kListAreaSheet[] = "border: 0; background-color: transparent;";
// The translation context of the shared Download and Retry texts.
constexpr char kParseContext[] = "WebParseWd";

QString parseText(const char *text)
{
    return QCoreApplication::translate(kParseContext, text);
}

bool isLoginCode(const QString &code)
{
    return engineresult::isLoginCode(code);
}
} // namespace

// What the two list builders share while one reply is applied.
struct SearchListItemWd::BuildState
{
    QStringList trackNames;
    QAbstractButton *lastButton = nullptr;
    bool checked = false;
    SearchListItemQualityWd *preselected = nullptr;
};

// Toggles the panel. A click while loading cancels it, and a click while a retry is shown without
// lists just clears the retry and the awaited id. Otherwise the panel opens or closes, the folder
// is refreshed, a successful reply held by the item data is replayed, and a parse starts if no
// lists exist yet.
void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    if (!m_moreFormatEventSent) {
        GAnalytics::instance()->sendEventByName(QStringLiteral("dl_more_format"));
        m_moreFormatEventSent = true;
    }
    ensureDetailPanel();
    if (isLoadingShown()) {
        closeDownloadPanel();
        return;
    }
    if (isRetryShown() && !isDetailShown()) {
        setRetryShown(false);
        applyDownloadArrow(false);
        setDownloadTitle(parseText("Download"));
        m_parseCallbackId = 0;
        return;
    }
    takePanel();
    if (isDetailShown()) {
        setDetailShown(false);
        setDownloadTitle(parseText("Download"));
    } else if (m_isParsed) {
        setDetailShown(true);
        setDownloadTitle(tr("Cancel"));
    } else {
        m_detailUi->loadingBlock->show();
        setLoadingShown(true);
        setDownloadTitle(tr("Cancel"));
    }
    m_location = StoragePath::instance()->globalLocation(false);
    showLocation(m_location, kPathWidth);
    if (itemData() && itemData()->isParseSucceeded()) {
        // Setting the id to 1 before the call lets the replayed reply pass the id check in
        // onParseUtubedlUrl.
        m_parseCallbackId = 1;
        onParseUtubedlUrl(1, 200, itemData()->parseReply(), 0, 0);
    }
    if (!m_isParsed)
        startParse();
    if (listItem() && listItem()->listWidget())
        listItem()->listWidget()->scrollToItem(listItem(), QAbstractItemView::EnsureVisible);
    // The arrow points up while either the lists or the loading block is visible.
    applyDownloadArrow(!m_detailUi->detailBlock->isHidden() || !m_detailUi->loadingBlock->isHidden());
}

// The page URL is decoded tolerantly before it is handed to the engine. The returned id is stored
// both here and in the item data, so the reply can be matched to this row.
void SearchListItemWd::startParse()
{
    const QString shown = QUrl::fromEncoded(m_url.toUtf8(), QUrl::TolerantMode).toString();
    const int id = Spindralutil::instance()->parseUtubedlUrl(shown, 0, 0);
    if (id <= 0) {
        // No answer comes for a parse the engine did not take: the panel
        // fails at once and Retry stays open.
        qCWarning(lcClassic) << "[SearchListItemWd] the engine refused the parse of the row's page";
        m_parseCallbackId = 0;
        showRetryFailure();
        return;
    }
    m_parseCallbackId = id;
    if (itemData())
        itemData()->setParseCallbackId(m_parseCallbackId);
}

// Does nothing unless the panel is still loading, and leaves the awaited id to the caller. Unlike
// the login variant, it shows the retry title and label_7 and hides label_10.
void SearchListItemWd::showRetryFailure()
{
    if (!isLoadingShown())
        return;
    setRetryShown(true);
    m_detailUi->mp3BtnTitle_3->show();
    m_detailUi->mp3BtnIcon_3->setText(tr("Retry"));
    m_detailUi->label_7->show();
    m_detailUi->label_10->hide();
}

// Marks the retry state but does not change which retry or login widgets are visible.
void SearchListItemWd::showPlainFailure()
{
    m_parseCallbackId = 0;
    if (isLoadingShown())
        setRetryShown(true);
}

// Applies one engine reply in stages. A non-200 status shows Retry, unreadable JSON shows a plain
// failure, and an error code shows Retry or Login. A success with no audio, video or image streams
// shows a plain failure, and any other success builds the subtitle, track and quality lists.
void SearchListItemWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (callbackId != m_parseCallbackId || m_hasParseResult)
        return;
    // The flag and height are reset before anything is built, so a failed reply leaves no stale
    // size or parsed state behind.
    m_isParsed = false;
    setDetailHeight(0);
    ensureDetailPanel();
    if (httpcode != 200) {
        m_parseCallbackId = 0;
        showRetryFailure();
        return;
    }
    QJsonObject reply;
    if (parseJsonObject(response, reply) != 0) {
        showPlainFailure();
        return;
    }
    // The status is read from code.error inside the reply; anything other than the success value
    // counts as failure.
    const QString code = reply.value(QLatin1String(kCode)).toObject().value(QLatin1String(kError)).toString();
    if (code != QLatin1String(kSuccess)) {
        m_parseCallbackId = 0;
        if (isLoadingShown())
            setRetryShown(true);
        // A login code swaps the Retry text for Login, hides the retry title and shows label_10,
        // which routes the next Retry click to the web login branch.
        const bool login = isLoginCode(code);
        m_detailUi->mp3BtnTitle_3->setVisible(!login);
        m_detailUi->mp3BtnIcon_3->setText(login ? tr("Login") : tr("Retry"));
        m_detailUi->label_10->setVisible(login);
        m_detailUi->label_7->setVisible(!login);
        return;
    }
    const QJsonObject data = reply.value(QLatin1String(kData)).toObject();
    storeMeta(data);
    const QJsonArray audios = data.value(QLatin1String(kAudios)).toArray();
    const QJsonArray videos = data.value(QLatin1String(kVideos)).toArray();
    const QJsonArray images = data.value(QLatin1String(kImages)).toArray();
    // Only fills an unset kind: for example, a reply with audios only and m_bit -1 gives 1, and a
    // reply with videos gives 3 whatever else it holds.
    if (m_bit == -1)
        m_bit = !videos.isEmpty() ? 3 : !audios.isEmpty() ? 1 : !images.isEmpty() ? 4 : -1;
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty()) {
        showPlainFailure();
        return;
    }
    // From here on, later replies for this row are ignored.
    m_hasParseResult = true;
    addSubtitleLanguages(data.value(QLatin1String(kSubtitles)).toArray());
    int height = kBaseDetailHeight;

    if (!m_subtitleList.isEmpty()) {
        IconDropdown *combo = m_detailUi->subtitlesCombo;
        combo->clear();
        // Entry 0 is None; each subtitle follows at index i + 1, with its code in the default role
        // and its URL under the subtitle role.
        combo->addItem(tr(kNone), QLatin1String(kNone));
        const QString saved = Config::instance()->searchSubtitleLanguage();
        int match = -1;
        int english = -1;
        for (int i = 0; i < m_subtitleList.size(); ++i) {
            const QJsonObject subtitle = m_subtitleList.at(i).toObject();
            const QString abbr = subtitle.value(QLatin1String(kAbbr)).toString();
            combo->addItem(subtitle.value(QLatin1String(kShowName)).toString(), abbr);
            const int position = i + 1;
            combo->setItemData(position, subtitle.value(QLatin1String(kUrl)).toString(), kSubtitleUrlRole);
            if (abbr.toLower() == saved.toLower())
                match = position;
            if (abbr.toLower() == QLatin1String("en"))
                english = position;
        }
        // The saved setting decides the selection: empty or None selects entry 0, and a
        // case-insensitive code match selects that subtitle. Otherwise English is chosen, or else
        // the first subtitle; for example, saved "fr" with subtitles [de, en] selects en at index
        // 2.
        int current = english >= 0 ? english : 1;
        if (saved == QLatin1String(kNone) || saved.isEmpty())
            current = 0;
        else if (match >= 0)
            current = match;
        combo->setCurrentIndex(current);
        height += kChoiceLineHeight;
    }
    // The row is shown only when there are subtitles and the app is not the no-subtitles brand.
    m_detailUi->subtitleConWd->setVisible(AppInfo::instance()->appName() != QLatin1String(kNoSubtitlesBrand)
                                          && !m_subtitleList.isEmpty());

    BuildState state;
    bool videoFirst = false;
    for (const char *brand : kVideoFirstBrands)
        videoFirst = videoFirst || AppInfo::instance()->appName() == QLatin1String(brand);
    if (videoFirst) {
        buildVideoList(videos, state);
        buildAudioList(audios, state);
    } else {
        buildAudioList(audios, state);
        buildVideoList(videos, state);
    }
    // The track row is hidden when no audio stream carried a track name, and it adds a line of
    // height only while it stays visible.
    if (state.trackNames.isEmpty())
        m_detailUi->audioTrackWd->hide();
    if (!m_detailUi->audioTrackWd->isHidden())
        height += kChoiceLineHeight;

    QLayout *lists = m_detailUi->qualityWd->layout();
    // The spacer is added before measuring, so the size hint, and thus the fixed height of
    // qualityWd, includes it.
    lists->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const int listHeight = lists->totalSizeHint().height();
    height += listHeight;
    m_detailUi->qualityWd->setFixedHeight(listHeight);
    setDetailHeight(height);

    // When no builder preselected a row, for example with no videos and MP4 preferred, the last
    // row added is checked instead.
    if (!state.checked && state.lastButton)
        state.lastButton->setChecked(true);
    m_isParsed = true;
    // The lists are shown only if the panel is still loading. After a cancel they stay hidden, but
    // m_isParsed is set, so the next open shows them without parsing again.
    if (isLoadingShown())
        setDetailShown(true);
    if (state.preselected)
        setDownloadedTag(DataManage::instance()->isRepeatDownload(m_url, state.preselected->formatName()));
}

// Every row's button joins the shared group, and the last one added becomes the fallback choice.
void SearchListItemWd::addQualityRow(QLayout *layout, SearchListItemQualityWd *row, BuildState &state)
{
    layout->addWidget(row);
    m_quickButtonGroup->addButton(row->button());
    state.lastButton = row->button();
}

// Builds a section with a header and then the audio rows. The preselect lambda checks only the
// first row it is given, and only if no row is checked yet and MP4 is not the preferred format.
void SearchListItemWd::buildAudioList(const QJsonArray &audios, BuildState &state)
{
    auto *section = new QWidget(m_detailUi->qualityWd);
    section->setMinimumWidth(kSectionMinimumWidth);
    auto *layout = new QVBoxLayout(section);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_detailUi->qualityWd->layout()->addWidget(section);
    layout->addWidget(new SearchListItemAudioWd(section));
    const bool preselectAudio = !AppInfo::instance()->useMP4();
    const auto preselect = [&state](SearchListItemQualityWd *row) {
        if (state.checked)
            return;
        row->button()->setChecked(true);
        state.checked = true;
        state.preselected = row;
    };

    // With no audio streams, two mp3 placeholders are added: 320k marked high quality and 128k.
    // Both have no URL and a "--" size, and 320k may be preselected.
    if (audios.isEmpty()) {
        // Placeholders the download manager resolves itself.
        for (const char *name : {"320k", "128k"}) {
            auto *row = new SearchListItemQualityWd(section);
            row->setFileSize(QStringLiteral("--"));
            row->setExt(QStringLiteral("mp3"));
            row->setQuality(SearchListItemQualityWd::KindAudio, QLatin1String(name) == QLatin1String("320k"),
                            QLatin1String(name));
            row->setUrl(QString());
            addQualityRow(layout, row, state);
            if (preselectAudio && QLatin1String(name) == QLatin1String("320k"))
                preselect(row);
        }
    } else {
        IconDropdown *tracks = m_detailUi->audioTrackCombo;
        tracks->clear();
        // Entry 0 is the generic original audio; each named track follows from index 1, with its
        // stream URL under the track role.
        tracks->addItem(tr(kOriginalAudio), QLatin1String(kOriginalAudio));
        const QString saved = Config::instance()->searchAudioTrackLanguage();
        int position = 1;
        int preferred = 0;
        int mainTrack = 0;
        bool hasMainTrack = false;
        // Only the first m4a stream gets a quality row; later m4a streams add only their track
        // names, and every non-m4a stream gets a row. For example, [m4a en, m4a de, webm] gives
        // two rows.
        enum { M4aNone, M4aFirst, M4aDone } m4a = M4aNone;
        bool firstRow = true;
        for (const QJsonValue &value : audios) {
            const QJsonObject stream = value.toObject();
            const bool isM4a = stream.value(QLatin1String(kExt)).toString().compare(QLatin1String("m4a"),
                                                                                      Qt::CaseInsensitive)
                == 0;
            if (m4a == M4aNone && isM4a)
                m4a = M4aFirst;
            const QString track = stream.value(QLatin1String(kTrackName)).toString();
            if (!track.isEmpty()) {
                state.trackNames.append(track);
                tracks->addItem(track, track);
                tracks->setItemData(position, stream.value(QLatin1String(kUrl)).toString(), kTrackUrlRole);
                // preferred and mainTrack keep the last matching position, because later matches
                // overwrite earlier ones.
                if (!saved.isEmpty() && track.contains(saved, Qt::CaseInsensitive))
                    preferred = position;
                if (track.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
                    hasMainTrack = true;
                    mainTrack = position;
                }
                ++position;
            }
            // Every m4a stream after the first repeats it in another language.
            if (m4a == M4aFirst || !isM4a) {
                auto *row = new SearchListItemQualityWd(section);
                row->setFileSize(stream.value(QLatin1String(kFileSize)).toString());
                row->setExt(stream.value(QLatin1String(kExt)).toString());
                row->setQuality(SearchListItemQualityWd::KindAudio, stream.value(QLatin1String(kHd)).toBool(),
                                stream.value(QLatin1String(kFormatNote)).toString());
                row->setUrl(stream.value(QLatin1String(kUrl)).toString());
                addQualityRow(layout, row, state);
                if (firstRow && preselectAudio)
                    preselect(row);
                firstRow = false;
                if (m4a == M4aFirst)
                    m4a = M4aDone;
            }
        }
        // When a track is labelled original, the generic entry 0 is removed and both positions
        // shift down by one. For example, tracks [generic, English original at 1, German at 2]
        // with "german" saved end with German at index 1 selected.
        if (hasMainTrack) {
            tracks->removeItem(0);
            if (preferred > 0)
                --preferred;
            if (mainTrack > 0)
                --mainTrack;
        }
        // With no preferred track and no named tracks, the combo keeps only its generic entry.
        if (preferred != 0)
            tracks->setCurrentIndex(preferred);
        else if (!state.trackNames.isEmpty())
            tracks->setCurrentIndex(mainTrack);
    }
    // The expanding spacer keeps the rows packed at the top of the section.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

// Adds nothing without videos. Otherwise it builds a borderless scroll area holding a header, one
// row per stream and a fixed-size end widget.
void SearchListItemWd::buildVideoList(const QJsonArray &videos, BuildState &state)
{
    if (videos.isEmpty())
        return;
    auto *area = new QScrollArea(m_detailUi->qualityWd);
    area->setStyleSheet(QLatin1String(kListAreaSheet));
    area->setMinimumWidth(kSectionMinimumWidth);
    m_detailUi->qualityWd->layout()->addWidget(area);
    auto *inner = new QWidget(area);
    auto *layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SearchListItemVideoWd(inner));
    for (const QJsonValue &value : videos) {
        const QJsonObject stream = value.toObject();
        auto *row = new SearchListItemQualityWd(inner);
        row->setExt(stream.value(QLatin1String(kExt)).toString());
        row->setQuality(SearchListItemQualityWd::KindVideo, stream.value(QLatin1String(kHd)).toBool(),
                        stream.value(QLatin1String(kFormatNote)).toString());
        row->setFileSize(stream.value(QLatin1String(kFileSize)).toString());
        row->setUrl(stream.value(QLatin1String(kUrl)).toString());
        // A stream without its own audio carries the origin audio URL.
        if (!stream.value(QLatin1String(kAudioExist)).toBool())
            row->setAudioUrl(stream.value(QLatin1String(kOriginAudioUrl)).toString());
        addQualityRow(layout, row, state);
        // The first video row is checked whenever no audio row was preselected earlier.
        if (!state.checked) {
            row->button()->setChecked(true);
            state.checked = true;
            state.preselected = row;
        }
        QStringList backups;
        for (const QJsonValue &standby : stream.value(QLatin1String(kStandbyItems)).toArray())
            backups.append(standby.toObject().value(QLatin1String(kUrl)).toString());
        // Backup URLs are joined with a double-quote character as separator; a stream without
        // standby items gets an empty string.
        row->setBackupUrls(backups.join(QLatin1Char('"')));
    }
    auto *end = new QWidget(inner);
    end->setMinimumSize(10, 20);
    layout->addWidget(end);
    area->setWidget(inner);
}

// Cleared for each reply so that a reply without meta does not reuse the previous meta.
void SearchListItemWd::storeMeta(const QJsonObject &data)
{
    m_metaJson.clear();
    if (data.contains(QLatin1String(kMeta)))
        m_metaJson = QString::fromUtf8(
            QJsonDocument(data.value(QLatin1String(kMeta)).toObject()).toJson(QJsonDocument::Compact));
}

// Acts only when no parse is awaited and a retry is shown. If the retry title is visible, it
// restarts the parse with the loading block shown. Otherwise it is the login path: it reads the
// redirect and source URLs from the item data's stored reply, requests a web login when no site
// cookies exist, and resets the panel to its closed state.
void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    ensureDetailPanel();
    if (m_parseCallbackId != 0 || !isRetryShown())
        return;
    if (!m_detailUi->mp3BtnTitle_3->isHidden()) {
        setLoadingShown(true);
        startParse();
        return;
    }
    QJsonObject reply;
    if (itemData())
        parseJsonObject(itemData()->parseReply(), reply);
    const QJsonObject code = reply.value(QLatin1String(kCode)).toObject();
    const QString login = code.value(QLatin1String(kRedirectUrl)).toString();
    const QString source = code.value(QLatin1String(kSourceUrl)).toString();
    QString cookies;
    if (!CefCookiesManage::instance()->getSiteLoginCookies(login, cookies))
        CefCookiesManage::instance()->requestWebLogin(login, source, QString(), CookiesManageBase::SpindralParse, -1);
    // Passes false to keepParseReply, which is the stored reply the download button would
    // otherwise replay.
    if (itemData())
        itemData()->keepParseReply(false);
    setRetryShown(false);
    m_parseCallbackId = 0;
    applyDownloadArrow(false);
    setDownloadTitle(parseText("Download"));
}

// The picked folder gets a trailing slash and becomes the global save folder. It stays marked as
// this row's own choice only if globalLocation(false) then returns something other than that
// folder.
void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    ensureDetailPanel();
    const QString answer = QFileDialog::getExistingDirectory(nullptr, tr("Change saved Folder"), m_location,
                                                             QFileDialog::ShowDirsOnly);
    if (answer.isEmpty())
        return;
    const QString folder = answer + QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Search"));
    m_location = folder;
    showLocation(m_location, kPathWidth);
    m_locationChanged = true;
    m_chosenLocation = folder;
    if (folder == StoragePath::instance()->globalLocation(false)) {
        m_locationChanged = false;
        m_chosenLocation.clear();
    }
}

// Rewrites only an entry 0 whose data still holds the English source, so a track combo whose
// generic entry was removed is left alone. Signals are blocked so that renaming does not reach the
// language-changed handlers.
void SearchListItemWd::retranslateChoiceDefaults()
{
    const struct
    {
        QComboBox *combo;
        const char *source;
    } defaults[] = {{m_detailUi->subtitlesCombo, kNone}, {m_detailUi->audioTrackCombo, kOriginalAudio}};
    for (const auto &entry : defaults) {
        if (entry.combo->count() == 0 || entry.combo->itemData(0).toString() != QLatin1String(entry.source))
            continue;
        // A new name for the same choice: nothing to store.
        const QSignalBlocker blocker(entry.combo);
        entry.combo->setItemText(0, tr(entry.source));
    }
}

void SearchListItemWd::onSubtitlesCheckBtnToggled(bool bToggled)
{
    ensureDetailPanel();
    Config::instance()->setSearchDownloadSubtitles(bToggled);
}

// Looks the shown text up and stores the entry's data (a subtitle code or None), so the setting
// does not depend on the display language.
void SearchListItemWd::onSubtitlesLanguageChanced(QString text)
{
    ensureDetailPanel();
    const int index = m_detailUi->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_detailUi->subtitlesCombo->itemData(index).toString());
}

// Stores the track entry's data, a track name or the generic original audio, in the same way.
void SearchListItemWd::onAudioTrackLanguageChanced(QString text)
{
    ensureDetailPanel();
    const int index = m_detailUi->audioTrackCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_detailUi->audioTrackCombo->itemData(index).toString());
}

// Opens the result's page URL through Pages.
void SearchListItemWd::onSearchItemTitleClicked()
{
    Pages::instance()->browseUrl(m_url, true);
}
