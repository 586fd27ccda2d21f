// The parse panel's quality sections, subtitle and audio-track choices and
// its download request.
#include "classic/parsing/webparsewd.h"

#include "app/appinfo.h"
#include "app/brandnames.h"
#include "app/config.h"
#include "classic/searchrows/batchrequest.h"
#include "classic/searchrows/searchlistitemaudiowd.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchlistitemvideowd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "classic/searchrows/searchrowrequests.h"
#include "common/ganalytics.h"
#include "common/jsonparse.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "data/datamanage.h"
#include "ui_webparsewd.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace searchrowkeys;

namespace {
// Item-data role under which each subtitle entry keeps its file URL, apart from the language code
// held in the default role; downloadRequest reads the URL back through this role.
const int kSubtitleUrlRole = 1234;
// Item-data role for an audio track's stream URL. The generic first entry never gets one, so
// reading it yields an empty URL, which the download code treats as the original audio.
const int kTrackUrlRole = 1235;
// Minimum width of the video column and of every scroll area, including the audio one, whose inner
// column uses only kAudioColumnWidth.
const int kColumnWidth = 250;
const int kAudioColumnWidth = 230;

// Shown translated; the item data keeps the English word the settings store.
const char kNone[] = QT_TRANSLATE_NOOP("WebParseWd", "None");
// First entry of the track choice. retranslateChoiceDefaults spots it by this untranslated word in
// its item data, and buildAudioSection drops it when a stream names its own original track.
const char kOriginalAudio[] = QT_TRANSLATE_NOOP("WebParseWd", "Original Audio");
// Compared with the lowercased show name, so "English" and "ENGLISH" both match.
const char kEnglish[] = "english";
const char kScrollSheet[] = "border: 0; background-color: transparent;";

// Key under which a batch item carries the configured subtitle language, added only when subtitle
// downloads are on.
const char kSubtitleLanguage[] = "subtitleLanguage";

// A missing key or a non-string value gives an empty string, so callers test with isEmpty rather
// than for absence.
QString textAt(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// True only for the two named brands. buildChoices then builds the video column first, so its
// first row wins the initial check.
bool brandShowsVideoFirst()
{
    const QString brand = AppInfo::instance()->appName();
    return brand == QLatin1String(kBrandCulmera) || brand == QLatin1String(kBrandGrastow);
}

// The expanding spacer takes the spare room, which keeps rows at the top of a column and columns
// at the start of the area.
void addSpacer(QBoxLayout *layout)
{
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

// Zero spacing and margins so rows stack flush under the column's header widget.
QVBoxLayout *columnLayout(QWidget *column)
{
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A scrolling column of the quality area; the column goes into its scroll
// area once its rows are in.
struct ScrollColumn
{
    // Placed in the area layout at once; it gets its content only when the caller calls setWidget.
    QScrollArea *scroll;
    QWidget *column;
    QVBoxLayout *layout;
};

// The column widget is created without a parent. It becomes the scroll area's content, and so gets
// a parent, only when the caller hands it to setWidget after filling it.
ScrollColumn addScrollColumn(QWidget *area, QBoxLayout *areaLayout, int columnWidth)
{
    auto *scroll = new QScrollArea(area);
    scroll->setStyleSheet(QLatin1String(kScrollSheet));
    // The scroll area's minimum is always kColumnWidth, whatever columnWidth the caller asks for
    // the inner column.
    scroll->setMinimumWidth(kColumnWidth);
    scroll->setWidgetResizable(true);
    areaLayout->addWidget(scroll);
    auto *column = new QWidget;
    column->setMinimumWidth(columnWidth);
    return {scroll, column, columnLayout(column)};
}
} // namespace

// Subtitles are sorted before the subtitle choice is built, because buildSubtitleChoice reads
// m_subtitles. The old rows, tracks and track names are cleared before the sections append new
// ones. One SectionState passes through both sections, so only the first eligible row is checked
// across them.
void WebParseWd::buildChoices(const QJsonObject &data)
{
    sortSubtitles(data.value(QLatin1String(kSubtitles)).toArray());
    buildSubtitleChoice();
    clearQualityArea();
    m_ui->audioTrackCom->clear();
    m_trackNames.clear();
    SectionState state;
    const QJsonArray audios = data.value(QLatin1String(kAudios)).toArray();
    const QJsonArray videos = data.value(QLatin1String(kVideos)).toArray();
    if (brandShowsVideoFirst()) {
        buildVideoSection(videos, state);
        buildAudioSection(audios, state);
    } else {
        buildAudioSection(audios, state);
        buildVideoSection(videos, state);
    }
    // Needed when nothing was preselected, for example on an MP4-first brand with no video
    // streams: the last row added is then checked, so a checked row exists.
    if (!state.checked && state.lastRow)
        state.lastRow->button()->setChecked(true);
    // The track picker is shown only when at least one audio stream had a track name.
    m_ui->audioTrackWd->setVisible(!m_trackNames.isEmpty());
    addSpacer(m_ui->qualityLayout);
}

// Moves only the first subtitle whose show name is "english" to the front; the rest keep their
// order. Example: [French, English, German] becomes [English, French, German]. An empty input
// leaves m_subtitles empty.
void WebParseWd::sortSubtitles(const QJsonArray &subtitles)
{
    m_subtitles = QJsonArray();
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (textAt(subtitles.at(i).toObject(), kShowName).toLower() == QLatin1String(kEnglish)) {
            english = i;
            m_subtitles.append(subtitles.at(i));
            break;
        }
    }
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            m_subtitles.append(subtitles.at(i));
    }
}

// Index 0 is None, and the subtitles follow from index 1 in sorted order. A remembered "None"
// selects 0. Otherwise the last code equal to the remembered one (ignoring case) wins, then the
// last "en" code, then index 1. Example: remembered "FR" with codes [en, fr] selects index 2. With
// no subtitles the combo stays empty and hidden, with index -1.
void WebParseWd::buildSubtitleChoice()
{
    IconDropdown *choice = m_ui->subtitlesCombo;
    choice->clear();
    const bool any = !m_subtitles.isEmpty();
    if (any) {
        choice->addItem(tr(kNone), QLatin1String(kNone));
        const QString remembered = Config::instance()->searchSubtitleLanguage();
        int match = -1;
        int english = -1;
        for (const QJsonValue &value : qAsConst(m_subtitles)) {
            const QJsonObject subtitle = value.toObject();
            const QString code = textAt(subtitle, kAbbr);
            choice->addItem(textAt(subtitle, kShowName), code);
            const int index = choice->count() - 1;
            choice->setItemData(index, textAt(subtitle, kUrl), kSubtitleUrlRole);
            if (code.compare(remembered, Qt::CaseInsensitive) == 0)
                match = index;
            if (code.toLower() == QLatin1String("en"))
                english = index;
        }
        // Index 1 always exists here, because this branch runs only when there is at least one
        // subtitle.
        int selected = 1;
        if (remembered == QLatin1String(kNone))
            selected = 0;
        else if (match >= 0)
            selected = match;
        else if (english >= 0)
            selected = english;
        choice->setCurrentIndex(selected);
    }
    choice->setVisible(any);
    m_ui->subtitleLab->setVisible(any);
}

// Retitles index 0 only while its item data still holds the untranslated default word. A track
// list whose generic entry was removed starts with a real track name and is skipped.
void WebParseWd::retranslateChoiceDefaults()
{
    const struct
    {
        QComboBox *combo;
        const char *source;
    } defaults[] = {{m_ui->subtitlesCombo, kNone}, {m_ui->audioTrackCom, kOriginalAudio}};
    for (const auto &entry : defaults) {
        if (entry.combo->count() == 0 || entry.combo->itemData(0).toString() != QLatin1String(entry.source))
            continue;
        // A new name for the same choice: nothing to store.
        const QSignalBlocker blocker(entry.combo);
        entry.combo->setItemText(0, tr(entry.source));
    }
}

// Empties the button group so checkedRow sees only the rows built next. Then every layout item is
// deleted with its widget: columns, scroll areas and spacers.
void WebParseWd::clearQualityArea()
{
    for (QAbstractButton *button : m_qualityGroup->buttons())
        m_qualityGroup->removeButton(button);
    while (QLayoutItem *item = m_ui->qualityLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The row's button joins the quality group. checkedRow maps a checked button back to its row
// through parentWidget, so the button must be a direct child of the row.
SearchListItemQualityWd *WebParseWd::addRow(QVBoxLayout *column, QWidget *columnWidget, const QString &ext,
                                            const QString &size, int kind, bool hd, const QString &quality,
                                            const QString &url, const QString &audioUrl)
{
    auto *row = new SearchListItemQualityWd(columnWidget);
    // The format label is derived from the extension when the quality is set.
    row->setExt(ext);
    row->setFileSize(size);
    row->setQuality(kind, hd, quality);
    row->setUrl(url);
    row->setAudioUrl(audioUrl);
    column->addWidget(row);
    m_qualityGroup->addButton(row->button());
    return row;
}

// The take lambda records every row as the last one, but checks only the first and only when
// preselect is set. With no audio streams, a fixed column gets two mp3 rows (320k marked hd, then
// 128k) with no URL. The Download button sends such URL-less mp3 rows to a batch download.
void WebParseWd::buildAudioSection(const QJsonArray &audios, SectionState &state)
{
    // The MP4-first brands leave the audio rows unchecked.
    const bool preselect = !AppInfo::instance()->useMP4();
    auto take = [&](SearchListItemQualityWd *row) {
        state.lastRow = row;
        if (preselect && !state.checked) {
            row->button()->setChecked(true);
            state.checked = true;
        }
    };
    if (audios.isEmpty()) {
        auto *column = new QWidget(m_ui->qualityWd);
        column->setMinimumWidth(kColumnWidth);
        QVBoxLayout *layout = columnLayout(column);
        layout->addWidget(new SearchListItemAudioWd(column));
        m_ui->qualityLayout->addWidget(column);
        // Converted from the best stream by the download manager.
        take(addRow(layout, column, QStringLiteral("mp3"), QStringLiteral("--"), SearchListItemQualityWd::KindAudio,
                    true, QStringLiteral("320k"), QString(), QString()));
        take(addRow(layout, column, QStringLiteral("mp3"), QStringLiteral("--"), SearchListItemQualityWd::KindAudio,
                    false, QStringLiteral("128k"), QString(), QString()));
        addSpacer(layout);
        return;
    }
    // Each stream with a non-empty track note adds a track entry: the note is both its text and
    // its data, and its URL goes under kTrackUrlRole. match is the last note containing the
    // remembered name, and original the last containing "original".
    const auto [scroll, column, layout] = addScrollColumn(m_ui->qualityWd, m_ui->qualityLayout, kAudioColumnWidth);
    layout->addWidget(new SearchListItemAudioWd(column));

    IconDropdown *tracks = m_ui->audioTrackCom;
    tracks->addItem(tr(kOriginalAudio), QLatin1String(kOriginalAudio));
    const QString remembered = Config::instance()->searchAudioTrackLanguage();
    int match = -1;
    int original = -1;
    bool m4aTaken = false;
    for (const QJsonValue &value : audios) {
        const QJsonObject audio = value.toObject();
        const QString ext = textAt(audio, kExt);
        const QString note = textAt(audio, kTrackName);
        const QString url = textAt(audio, kUrl);
        // Only the first m4a stream gets a row.
        bool rowed = true;
        if (ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0) {
            rowed = !m4aTaken;
            m4aTaken = true;
        }
        if (!note.isEmpty()) {
            m_trackNames.append(note);
            tracks->addItem(note, note);
            const int index = tracks->count() - 1;
            tracks->setItemData(index, url, kTrackUrlRole);
            if (!remembered.isEmpty() && note.contains(remembered, Qt::CaseInsensitive))
                match = index;
            if (note.contains(QLatin1String("original"), Qt::CaseInsensitive))
                original = index;
        }
        if (rowed) {
            take(addRow(layout, column, ext, textAt(audio, kFileSize), SearchListItemQualityWd::KindAudio,
                        audio.value(QLatin1String(kHd)).toBool(), textAt(audio, kFormatNote), url, QString()));
        }
    }
    // Once a stream marks itself original, the generic entry is removed and the indices shift
    // down. Example: [Original Audio, English original, French] with remembered "french" gives
    // match 2 and original 1. After removal they are 1 and 0, so French is selected.
    if (original >= 0) {
        tracks->removeItem(0);
        --original;
        if (match >= 0)
            --match;
    }
    // If no track has a name, the combo keeps index 0, the generic entry it got when its first
    // item was added.
    if (match >= 0)
        tracks->setCurrentIndex(match);
    else if (!m_trackNames.isEmpty())
        tracks->setCurrentIndex(original >= 0 ? original : 0);
    scroll->setWidget(column);
    addSpacer(layout);
}

// No streams, no column. Unlike audio, the first video row is checked whenever nothing was checked
// before, whatever the brand.
void WebParseWd::buildVideoSection(const QJsonArray &videos, SectionState &state)
{
    if (videos.isEmpty())
        return;
    const auto [scroll, column, layout] = addScrollColumn(m_ui->qualityWd, m_ui->qualityLayout, kColumnWidth);
    layout->addWidget(new SearchListItemVideoWd(column));
    for (const QJsonValue &value : videos) {
        const QJsonObject video = value.toObject();
        // A stream without its own audio carries the origin audio URL, so the download can pair
        // the two. Streams with audio pass an empty one.
        const bool silent = !video.value(QLatin1String(kAudioExist)).toBool();
        SearchListItemQualityWd *row =
            addRow(layout, column, textAt(video, kExt), textAt(video, kFileSize), SearchListItemQualityWd::KindVideo,
                   video.value(QLatin1String(kHd)).toBool(), textAt(video, kFormatNote), textAt(video, kUrl),
                   silent ? textAt(video, kOriginAudioUrl) : QString());
        state.lastRow = row;
        if (!state.checked) {
            row->button()->setChecked(true);
            state.checked = true;
        }
    }
    scroll->setWidget(column);
}

// Returns null when the group is empty or none of its buttons is checked.
SearchListItemQualityWd *WebParseWd::checkedRow() const
{
    for (QAbstractButton *button : m_qualityGroup->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}

QJsonObject WebParseWd::downloadRequest() const
{
    // A folder goes into the request only when a folder change is pending; an empty one means the
    // default location.
    const QString folder = m_needFolderChange ? m_chosenFolder : QString();
    const int subtitleIndex = m_ui->subtitlesCombo->currentIndex();
    // The None entry has no URL data, so choosing it, or having no subtitles (index -1), gives an
    // empty subtitle URL.
    const QString subtitleUrl =
        subtitleIndex < 0 ? QString() : m_ui->subtitlesCombo->itemData(subtitleIndex, kSubtitleUrlRole).toString();
    const int trackIndex = m_ui->audioTrackCom->currentIndex();
    const QString trackUrl =
        trackIndex < 0 ? QString() : m_ui->audioTrackCom->itemData(trackIndex, kTrackUrlRole).toString();

    const SearchListItemQualityWd *row = checkedRow();
    QJsonObject request{{QLatin1String(kName), m_title},
                        {QLatin1String(kDuration), m_duration},
                        {QLatin1String(kSaveLocation), folder},
                        {QLatin1String(kTotalSize), m_sizeText.toInt()},
                        {QLatin1String(kSubtitles), subtitleUrl},
                        {QLatin1String(kDownloadUrl), m_pageUrl},
                        {QLatin1String(kThumbnail), m_thumbnailUrl}};
    // With no checked row the request has no extension. downloadInfo then receives a null row.
    if (row)
        request.insert(QLatin1String(kExt), row->formatName());
    request.insert(QLatin1String(kDownloadInfo),
                   searchrowrequests::downloadInfo(row, trackUrl, stringToJsonObject(m_metaText), false));
    return request;
}

// The panel hides before the disk check, so a failed check still closes it. The analytics event
// counts an empty track URL as the original audio.
void WebParseWd::onSearchItemQualityDownloadBtnClicked()
{
    emit sHideWd();
    GAnalytics::instance()->sendEventByName(QStringLiteral("dl_downloads_browse"));
    if (!searchrowrequests::passesDiskCheck(m_needFolderChange ? m_chosenFolder : QString()))
        return;
    const int subtitleIndex = m_ui->subtitlesCombo->currentIndex();
    const QString subtitleCode =
        subtitleIndex < 0 ? QString() : m_ui->subtitlesCombo->itemData(subtitleIndex).toString();
    const int trackIndex = m_ui->audioTrackCom->currentIndex();
    const QString trackNote = trackIndex < 0 ? QString() : m_ui->audioTrackCom->itemData(trackIndex).toString();
    const QString trackUrl =
        trackIndex < 0 ? QString() : m_ui->audioTrackCom->itemData(trackIndex, kTrackUrlRole).toString();
    GAnalytics::instance()->sendEventByName(trackUrl.isEmpty() ? QStringLiteral("dl_original_audio")
                                                               : QStringLiteral("dl_other_audio"));

    const SearchListItemQualityWd *row = checkedRow();
    // The URL-less mp3 rows of an empty audio list become a music batch download. m_kind is set
    // first because addBatchDownload checks it. This path leaves the remembered subtitle and track
    // untouched.
    if (row && row->url().isEmpty() && row->formatName() == QLatin1String("mp3")) {
        m_kind = row->kind();
        addBatchDownload(1, searchrowrequests::qualityNumber(row->kind(), row->quality()));
        return;
    }
    const QJsonObject request = downloadRequest();
    qCDebug(lcClassic).noquote() << "[downloadInfo]" << jsonObjectToString(request);
    // The choices are remembered only when a normal task is added; they are read the next time
    // buildSubtitleChoice and buildAudioSection select defaults.
    Config::instance()->setSearchAudioTrackLanguage(trackNote);
    Config::instance()->setSearchSubtitleLanguage(subtitleCode);
    DataManage::instance()->addDownloadTask(request, false);
}

// Types 1 to 3 pick a word and an extension (1 gives kBatchMusic and "mp3"). Any other type leaves
// both empty and extPresent false. The quality goes out as a decimal string.
void WebParseWd::addBatchDownload(int type, int quality)
{
    BatchRequestEntry entry;
    entry.title = m_title;
    entry.url = m_pageUrl;
    entry.quality = QString::number(quality);
    static const char *const words[] = {"", kBatchMusic, kBatchVideo, kBatchImage};
    static const char *const extensions[] = {"", "mp3", "mp4", "png"};
    const bool known = type >= 1 && type <= 3;
    entry.typeWord = known ? QLatin1String(words[type]) : QString();
    entry.ext = known ? QLatin1String(extensions[type]) : QString();
    entry.extPresent = known;
    entry.needChangeLocation = m_needFolderChange;
    entry.location = m_chosenFolder;
    entry.duration = m_duration;
    entry.thumbnail = m_thumbnailUrl;
    QJsonObject item = batchRequestEntry(entry);
    if (Config::instance()->isDownloadSubtitles())
        item.insert(QLatin1String(kSubtitleLanguage), Config::instance()->subtitleLanguage());
    // m_kind must be 1 to 3 for the batch to be sent; otherwise a failure message is shown and
    // nothing is queued.
    if (m_kind >= 1 && m_kind <= 3) {
        DataManage::instance()->batchDownload(batchRequest(QJsonArray{item}), true);
        return;
    }
    searchrowrequests::showRowFailure(this, tr("Failed to add."));
}

// Looks the entry up by its shown text and stores its item data, the language code or the
// untranslated "None", not the translated text. With duplicate texts the first entry wins.
void WebParseWd::onSubtitlesLanguageChanced(QString text)
{
    const int index = m_ui->subtitlesCombo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchSubtitleLanguage(m_ui->subtitlesCombo->itemData(index).toString());
}

// Stores the track note, or the untranslated "Original Audio" word for the generic entry, and not
// the shown text.
void WebParseWd::onAudioTrackLanguageChanced(QString text)
{
    const int index = m_ui->audioTrackCom->findText(text, Qt::MatchExactly);
    if (index >= 0)
        Config::instance()->setSearchAudioTrackLanguage(m_ui->audioTrackCom->itemData(index).toString());
}

// The setting receives the inverse of the check state: a checked box stores false.
void WebParseWd::onSubtitlesCheckToggled(bool bToggled)
{
    Config::instance()->setSearchDownloadSubtitles(!bToggled);
}
