/*
 * Shows the parse of one web page as a panel. parseUrl sends the page to the engine and shows a
 * loading block; the engine's reply, matched by request id, then leads to a failure block, a site
 * login, or a result with title, thumbnail, duration, views and download choices. The panel's
 * state is read back from which block is visible rather than stored. A login wait timer and the
 * engine's request-renumbering signal keep the current request id meaningful while a login runs. A
 * file-scope initialiser installs the factory that creates this panel for the site browser.
 */
#include "classic/parsing/webparsewd.h"

#include "app/appcolor.h"
#include "classic/parsing/linkdownload.h"
#include "classic/parsing/parsingstyle.h"
#include "classic/searchrows/searchlistitemqualitywd.h"
#include "classic/searchrows/searchrowkeys.h"
#include "common/ganalytics.h"
#include "common/jsonparse.h"
#include "common/jsonutils.h"
#include "common/logging.h"
#include "common/textformat.h"
#include "engine/search.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"
#include "ui_webparsewd.h"
#include "web/cefcookiesmanage.h"
#include "widgets/textmetrics.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QUrl>

using namespace searchrowkeys;

namespace {
const int kFolderWidth = 356;
const int kTitleWidth = 480;
// Thumbnail canvas size in pixels; images are scaled to its height and centred across its width.
const int kCanvasWidth = 160;
const int kCanvasHeight = 90;
// Three minutes, the longest a site login may keep the panel loading.
const int kLoginWaitMs = 180000;
const int kHttpOk = 200;

const char kPlaceholderPicture[] = ":/image/downloading_picture.png";
const char kInfo[] = "info";

const char kButtonRule[] = "QPushButton#%1 { background: %2; border-radius: 8px; font-size: 16px; color: %3; }"
                           "QPushButton#%1:hover { background: %4; }";

// Reads a string member; a missing key or a non-string value gives an empty string.
QString textAt(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Accepts only http and https, in any letter case; an empty or relative link has no scheme and is
// refused.
bool isWebPage(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
} // namespace

WebParseWd::WebParseWd(QWidget *parent)
    : ParsePanel(parent)
    , m_ui(new Ui::WebParseWd)
{
    m_ui->setupUi(this);
    m_ui->loadingLabel->setMaxDotDiameter(6);
    m_ui->loadingLabel->setMinDotDiameter(1);
    m_ui->loadingLabel->start();
    // Exclusive, so at most one quality button stays checked.
    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    showState(StateLoading);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);

    for (QFrame *block : {m_ui->mainBlock, m_ui->loadingBlock, m_ui->retryBlock, m_ui->detailBlock})
        block->setFrameShape(QFrame::NoFrame);
    m_ui->label_3->setStyleSheet(m_ui->label_3->styleSheet() + QStringLiteral("color: %1;").arg(kDialogAccent));
    const QString buttonText = AppColor::instance()->appButtonText();
    // The rule names the button by its object name, so although it is set on the container it
    // styles only that button.
    m_ui->widget_9->setStyleSheet(m_ui->widget_9->styleSheet()
                                  + QString(kButtonRule)
                                        .arg(m_ui->searchItemRetryBtn->objectName(), kDialogAccent, buttonText,
                                             kDialogAccentHover));
    m_ui->widget_14->setStyleSheet(m_ui->widget_14->styleSheet()
                                   + QString(kButtonRule)
                                         .arg(m_ui->searchItemQualityDownloadBtn->objectName(), kDialogAccent,
                                              buttonText, kDialogAccentHover));
    m_ui->searchItemChangeBtn->setStyleSheet(
        QStringLiteral("border: 0; font-size: 12px;  color: %1;").arg(kDialogAccent));

    connect(m_ui->searchItemRetryBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemRetryBtnClicked);
    connect(m_ui->searchItemChangeBtn, &QPushButton::clicked, this, &WebParseWd::onSearchItemChangeBtnClicked);
    connect(m_ui->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &WebParseWd::onSearchItemQualityDownloadBtnClicked);
    // These signals reach every panel; each slot filters by this panel's own request ids.
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &WebParseWd::onUseLocation);
    connect(Spindralutil::instance(), &Spindralutil::sParseUtubedlUrl, this, &WebParseWd::onParseUtubedlUrl);
    connect(Spindralutil::instance(), &Spindralutil::sResetParseCallbackIdChange, this,
            &WebParseWd::onResetParseCallbackIdChange);
    connect(Search::instance(), &Search::sUpdateImage, this, &WebParseWd::onUpdateImage);

    // A login that never comes must not leave the panel loading for ever.
    m_loginWait.setSingleShot(true);
    m_loginWait.setInterval(kLoginWaitMs);
    connect(&m_loginWait, &QTimer::timeout, this, &WebParseWd::onLoginWaitOver);

    showFolder(StoragePath::instance()->globalLocation(false));
}

WebParseWd::~WebParseWd()
{
    delete m_ui;
}

WebParseWd::State WebParseWd::state() const
{
    // Failure is checked first. Any panel that is neither failed nor showing a result counts as
    // loading, including one with every block hidden.
    if (!m_ui->retryBlock->isHidden())
        return StateFailed;
    if (!m_ui->mainBlock->isHidden())
        return StateResult;
    return StateLoading;
}

void WebParseWd::showState(State state)
{
    m_ui->loadingBlock->setVisible(state == StateLoading);
    m_ui->mainBlock->setVisible(state == StateResult);
    // The detail block always shows and hides together with the main block.
    m_ui->detailBlock->setVisible(state == StateResult);
    m_ui->retryBlock->setVisible(state == StateFailed);
}

void WebParseWd::showFolder(const QString &folder)
{
    m_shownFolder = folder;
    m_ui->searchItemPathLabel->setText(elideTextMiddle(folder, m_ui->searchItemPathLabel->font(), kFolderWidth));
}

void WebParseWd::parseUrl(const QString &url)
{
    // Asking again for the current page does nothing, even after a failure; the retry button is
    // what parses it again.
    if (url == m_pageUrl)
        return;
    show();
    m_pageUrl = url;
    showFolder(StoragePath::instance()->globalLocation(false));
    onSearchItemRetryBtnClicked();
}

void WebParseWd::onSearchItemRetryBtnClicked()
{
    m_loginWait.stop();
    showState(StateLoading);
    // The URL is read back in tolerant mode and turned into text before it goes to the engine. The
    // new request id replaces the old one, so replies to earlier requests are ignored.
    const QString normalised = QUrl::fromEncoded(m_pageUrl.toUtf8(), QUrl::TolerantMode).toString();
    m_parseRequestId = Spindralutil::instance()->parseUtubedlUrl(normalised, 0, 0);
}

void WebParseWd::stopParse()
{
    m_loginWait.stop();
    m_ui->loadingBlock->hide();
    m_ui->detailBlock->hide();
    // Resetting the id makes later replies to the stopped request fail the id check, so they are
    // dropped.
    m_parseRequestId = -1;
}

void WebParseWd::onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx)
{
    // Engine replies are broadcast to every panel; only this panel's current request is handled.
    if (callbackId != m_parseRequestId)
        return;
    // Any reply to the current request ends the login wait.
    m_loginWait.stop();
    if (httpcode != kHttpOk) {
        qCWarning(lcClassic) << "[WebParse] parse failed with HTTP" << httpcode;
        m_parseRequestId = -1;
        showParseFailed();
        return;
    }
    QJsonObject reply;
    const bool parsed = parseJsonObject(response, reply) == 0;
    const QJsonObject code = reply.value(QLatin1String(kCode)).toObject();
    const QString status = textAt(code, kError);
    // A login is followed only when the reply parsed. The request id is kept, so the reply that
    // comes after the login can still match.
    if (parsed && engineresult::isLoginCode(status)) {
        const QString loginPage = textAt(code, kRedirectUrl);
        // Only a web page of the site may be opened as its login.
        if (!isWebPage(loginPage)) {
            qCWarning(lcClassic) << "[WebParse] login page is no web page; parse failed";
            m_parseRequestId = -1;
            showParseFailed();
            return;
        }
        // The page and download index travel with the login request as parameters, and the request
        // is tagged with this panel's kind and its request id.
        QString param;
        CefCookiesManage::appendParamNumber(page, param);
        CefCookiesManage::appendParamNumber(downloadIdx, param);
        CefCookiesManage::instance()->requestWebLogin(loginPage, textAt(code, kSourceUrl), param,
                                                      CookiesManageBase::SpindralParsePanel, m_parseRequestId);
        m_loginWait.start();
        return;
    }
    // Anything other than a parsed success status counts as a failure.
    if (!parsed || status != QLatin1String(kSuccess)) {
        qCWarning(lcClassic) << "[WebParse] parse failed with status" << status;
        showParseFailed();
        return;
    }
    if (!showParseResult(reply.value(QLatin1String(kData)).toObject()))
        showParseFailed();
}

void WebParseWd::onLoginWaitOver()
{
    // A panel that already shows a result or a failure is left as it is.
    if (state() != StateLoading)
        return;
    qCWarning(lcClassic) << "[WebParse] no site login arrived; parse failed";
    m_parseRequestId = -1;
    showParseFailed();
}

void WebParseWd::onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId)
{
    // The engine can renumber a request; only a renumbering of this panel's current request is
    // followed.
    if (oldCallbackId == m_parseRequestId)
        m_parseRequestId = newCallbackId;
}

void WebParseWd::showParseFailed()
{
    showState(StateFailed);
}

void WebParseWd::storeMeta(const QJsonObject &data)
{
    // Cleared first, so a page without meta does not keep the previous page's meta.
    m_metaText.clear();
    if (data.contains(QLatin1String(kMeta)))
        m_metaText = jsonObjectToString(data.value(QLatin1String(kMeta)).toObject());
}

bool WebParseWd::showParseResult(const QJsonObject &data)
{
    storeMeta(data);
    const QJsonArray audios = data.value(QLatin1String(kAudios)).toArray();
    const QJsonArray videos = data.value(QLatin1String(kVideos)).toArray();
    const QJsonArray images = data.value(QLatin1String(kImages)).toArray();
    // A reply with no audio, video or image entries counts as a failed parse, even when it has an
    // info block.
    if (audios.isEmpty() && videos.isEmpty() && images.isEmpty())
        return false;
    showState(StateResult);
    const QJsonObject info = data.value(QLatin1String(kInfo)).toObject();
    setTitle(textAt(info, kTitle).simplified());
    setThumbnail(textAt(info, kThumbnail));
    setDuration(textAt(info, kDuration));
    setViews(textAt(info, "view_count"), textAt(info, "publishedAt"));
    buildChoices(data);
    return true;
}

void WebParseWd::setTitle(const QString &title)
{
    m_title = title;
    // The title is elided on the right to 480 pixels, while the tooltip keeps the full title.
    m_ui->searchItemTitle->setText(elideTextRight(title, m_ui->searchItemTitle->font(), kTitleWidth));
    m_ui->searchItemTitle->setToolTip(toolTipHtml(title));
}

void WebParseWd::setThumbnail(const QString &url)
{
    m_thumbnailUrl = url;
    // The placeholder shows until the image for this request arrives. A later request replaces the
    // id, so a late image from an earlier request is ignored.
    m_ui->searchItemSnapshot->setPixmap(QPixmap(QLatin1String(kPlaceholderPicture)));
    m_thumbnailRequestId = Search::instance()->requestImage(url);
}

void WebParseWd::setDuration(const QString &duration)
{
    m_duration = duration;
    m_ui->searchItemDuration->setText(duration);
}

void WebParseWd::setViews(const QString &views, const QString &date)
{
    m_views = views;
    m_date = date;
    // Example: views "1200" with no date reads "1200 views"; with a date D it reads "1200 views -
    // D".
    QString text = views + tr(" views");
    if (!date.isEmpty())
        text += tr(" - ") + date;
    m_ui->searchViewsLabel->setText(text);
}

QPixmap WebParseWd::thumbnailCanvas(const QImage &image)
{
    const QPixmap picture = QPixmap::fromImage(image);
    // A null image, or one with no height, gives a null pixmap, and the placeholder stays.
    if (picture.isNull() || image.height() <= 0)
        return QPixmap();
    // This is the width at canvas height with the aspect ratio kept. A 1280x720 image gives 160
    // and fills the canvas. A 480x480 image gives 90 and is drawn from x 35 with grey bands. A
    // 1000x400 image gives 225 and is drawn from x -32, so both sides are cut off.
    const int scaledWidth = image.width() * kCanvasHeight / image.height();
    const QPixmap scaled =
        picture.scaled(scaledWidth, kCanvasHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(kCanvasWidth, kCanvasHeight);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((kCanvasWidth - scaledWidth) / 2, 0, scaled);
    return canvas;
}

void WebParseWd::onUpdateImage(int callbackId, QImage img)
{
    if (callbackId != m_thumbnailRequestId)
        return;
    const QPixmap canvas = thumbnailCanvas(img);
    if (!canvas.isNull())
        m_ui->searchItemSnapshot->setPixmap(canvas);
}

void WebParseWd::onSearchItemChangeBtnClicked()
{
    // Cancelling the chooser leaves everything as it was.
    const QString folder = chooseSaveLocation(this, tr("Change saved Folder"), m_shownFolder);
    if (folder.isEmpty())
        return;
    StoragePath *storage = StoragePath::instance();
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Browse"));
    showFolder(folder);
    m_needFolderChange = true;
    m_chosenFolder = folder;
    // Choosing the global location again drops the pending change, so m_chosenFolder only ever
    // holds a different folder.
    if (folder == storage->globalLocation(false)) {
        m_needFolderChange = false;
        m_chosenFolder.clear();
    }
}

void WebParseWd::onUseLocation(int locationId, QString location)
{
    // A change of the global location replaces the folder text shown.
    Q_UNUSED(locationId)
    showFolder(location);
}

void WebParseWd::changeEvent(QEvent *event)
{
    // Only a language change is handled here; every other event goes to the base class.
    if (event->type() != QEvent::LanguageChange) {
        ParsePanel::changeEvent(event);
        return;
    }
    m_ui->label_3->setText(tr("Loading..."));
    m_ui->label_8->setText(tr("Parsing failed"));
    m_ui->label_7->setText(tr("Please try again later."));
    m_ui->mp3BtnIcon_3->setText(tr("Retry"));
    m_ui->subtitleLab->setText(tr("Subtitles/Lyrics"));
    m_ui->audioTrackLab->setText(tr("Audio Track"));
    m_ui->searchItemChangeBtn->setText(tr("Change"));
    m_ui->mp3BtnIcon_2->setText(tr("Download"));
    retranslateChoiceDefaults();
    // Views are rebuilt only once a result has set them, so the " views" suffix is translated as
    // well.
    if (!m_views.isNull())
        setViews(m_views, m_date);
}

namespace {
// The site browser knows only the panel interface; every later site page
// gets this panel without its window wiring anything.
[[maybe_unused]] const bool g_panelRegistered = [] {
    // The lambda runs once during static initialisation of this file, and the flag exists only to
    // make it run; nothing reads it.
    setParsePanelFactory([](QWidget *parent) -> ParsePanel * { return new WebParseWd(parent); });
    return true;
}();
} // namespace
