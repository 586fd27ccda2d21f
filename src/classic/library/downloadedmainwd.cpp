/*
 * Builds the finished-downloads page: the constructor lays four tab buttons over a stacked widget
 * of four list pages, wires the pages to each other and to the tab counts, and sets up a rich-text
 * link label. onAllLibraryData splits a loaded library among the pages, onClickTabbar switches
 * page and tab marks, and updateAnchor decides from the brand configuration whether the link
 * shows. The label is placed by hand rather than by a layout, so every tab switch and language
 * change moves it again.
 */
#include "classic/library/downloadedmainwd.h"

#include "app/appinfo.h"
#include "app/appurl.h"
#include "app/brandconfig.h"
#include "app/brandnames.h"
#include "classic/library/librarykeys.h"
#include "common/desktoputils.h"
#include "common/ganalytics.h"
#include "widgets/stdlabel.h"

#include "ui_downloadedmainwd.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QUrl>

namespace {
// Top-left of the link label on every tab but Music, in this widget's coordinates.
const QPoint kAnchorHome(135, 77);
// On the Music tab only the height is fixed; the x comes from the Music page.
constexpr int kAnchorMusicY = 79;
// Wait in milliseconds before the Music page's tip position is read.
constexpr int kAnchorMoveDelayMs = 100;
const char kTargetOpen[] = "open";
const char kTargetWords[] = "all_word";
const char kTargetUrl[] = "url";
// %1 takes the escaped address, %2 the escaped link word and %3 the accent colour, all through one
// QString::arg call.
const char kAnchorHtml[] = "<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                           "%3;text-decoration: underline;\">%2</a></span>";
const char kTabNormalColor[] = "#797979";
// The brand whose users see the Video tab before the Music tab.
constexpr const char *kVideoFirstBrand = kBrandSapphel;

// Only a plain https address may be opened from the page.
bool isHttpsLink(const QString &url)
{
    const QUrl link(url, QUrl::StrictMode);
    return link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty();
}
} // namespace

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::downloaded_main_wd)
{
    // The form must exist before initTabBar, which reaches the buttons and pages through m_ui.
    m_ui->setupUi(this);
    initTabBar();

    // Each typed page is paired both ways with All only, so a "new" mark cleared on either side is
    // passed to the other; typed pages are not linked to each other.
    LibraryListPage *all = m_ui->allPage;
    for (LibraryListPage *typed : {static_cast<LibraryListPage *>(m_ui->musicPage),
                                   static_cast<LibraryListPage *>(m_ui->videoPage),
                                   static_cast<LibraryListPage *>(m_ui->imagePage)}) {
        connect(all, &LibraryListPage::sNotNewFile, typed, &LibraryListPage::onNotNewFile);
        connect(typed, &LibraryListPage::sNotNewFile, all, &LibraryListPage::onNotNewFile);
    }
    for (LibraryListPage *page : {static_cast<LibraryListPage *>(m_ui->allPage),
                                  static_cast<LibraryListPage *>(m_ui->musicPage),
                                  static_cast<LibraryListPage *>(m_ui->videoPage),
                                  static_cast<LibraryListPage *>(m_ui->imagePage)}) {
        // Each page reports its row count with its file type, and the type picks the tab that
        // shows it.
        connect(page, &LibraryListPage::sUpdateTableWidgetCount, this, &DownloadedMainWd::onUpdateTableWidgetCount);
    }

    // The label is a child outside any layout, so only move() places it.
    m_anchor = new StdLabel(this);
    m_anchor->setObjectName(QStringLiteral("downloadedAnchor"));
    m_anchor->move(kAnchorHome);
    m_anchor->setTextFormat(Qt::RichText);
    // Links go through our own check, never straight to the desktop.
    m_anchor->setOpenExternalLinks(false);
    m_anchor->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The address is checked again at click time; m_anchorUrl is empty whenever the label is
    // hidden, and the check refuses an empty address.
    connect(m_anchor, &QLabel::linkActivated, this, [this] {
        if (isHttpsLink(m_anchorUrl))
            openUrl(m_anchorUrl);
    });
    // Analytics go out on the label's sClicked, whether or not the address passes the check.
    connect(m_anchor, &StdLabel::sClicked, this,
            [] { GAnalytics::instance()->sendEventByName(QStringLiteral("ad_click_downloaded_anchor")); });
    // The first call decides visibility before the page is ever shown.
    updateAnchor();
}

DownloadedMainWd::~DownloadedMainWd()
{
    delete m_ui;
}

// File type 0 stands for the All tab; any type other than these four returns null, which
// onUpdateTableWidgetCount tests for.
ImageButton *DownloadedMainWd::tabButton(int fileType) const
{
    switch (fileType) {
    case 0:
        return m_ui->allButton;
    case FILE_TYPE_MUSIC:
        return m_ui->musicBtn;
    case FILE_TYPE_VIDEO:
        return m_ui->videoBtn;
    case FILE_TYPE_IMAGE:
        return m_ui->imageBtn;
    default:
        return nullptr;
    }
}

// Same mapping as tabButton, but to the list pages; unknown types give null.
QWidget *DownloadedMainWd::listPage(int fileType) const
{
    switch (fileType) {
    case 0:
        return m_ui->allPage;
    case FILE_TYPE_MUSIC:
        return m_ui->musicPage;
    case FILE_TYPE_VIDEO:
        return m_ui->videoPage;
    case FILE_TYPE_IMAGE:
        return m_ui->imagePage;
    default:
        return nullptr;
    }
}

QWidget *DownloadedMainWd::currentPage() const
{
    return m_ui->stack_widget->currentWidget();
}

// Bare tab word without a count; onUpdateTableWidgetCount appends the count to it.
QString DownloadedMainWd::tabWord(int fileType) const
{
    switch (fileType) {
    case 0:
        return tr("All");
    case FILE_TYPE_MUSIC:
        return tr("Music");
    case FILE_TYPE_VIDEO:
        return tr("Video");
    case FILE_TYPE_IMAGE:
        return tr("Image");
    default:
        return QString();
    }
}

void DownloadedMainWd::initTabBar()
{
    // Hover and selected icons carry the brand key in their file name, while the normal icon is
    // shared by all brands.
    const QString brand = QLatin1String(kBrandKey);
    const QString accent = QLatin1String(LibraryKeys::kAccent);
    // One entry per tab with the stem of its icon names; this order only drives setup, not the
    // order on screen.
    const struct {
        int fileType;
        const char *icon;
    } tabs[] = {{0, "all"}, {FILE_TYPE_MUSIC, "audio"}, {FILE_TYPE_VIDEO, "video"}, {FILE_TYPE_IMAGE, "picture"}};
    for (const auto &tab : tabs) {
        ImageButton *button = tabButton(tab.fileType);
        button->setText(tabWord(tab.fileType));
        button->setColors(QLatin1String(kTabNormalColor), accent, accent);
        const QString normal = QStringLiteral(":/image/download_list_widget/%1_n.png").arg(QLatin1String(tab.icon));
        const QString hover =
            QStringLiteral(":/image/download_list_widget/%1_h_%2.png").arg(QLatin1String(tab.icon), brand);
        button->setIcons(normal, hover, hover);
    }
    // All starts selected, matching the stack page chosen at the end.
    m_ui->allButton->setSelected(true);

    // Screen order of the tabs; the brand named by kVideoFirstBrand swaps Music and Video.
    QList<ImageButton *> order{m_ui->allButton, m_ui->musicBtn, m_ui->videoBtn, m_ui->imageBtn};
    if (AppInfo::instance()->appName() == QLatin1String(kVideoFirstBrand))
        order = {m_ui->allButton, m_ui->videoBtn, m_ui->musicBtn, m_ui->imageBtn};
    auto *layout = new QHBoxLayout;
    layout->setSpacing(16);
    layout->setContentsMargins(40, 31, 0, 28);
    // Every tab reports to the same slot, which tells them apart by sender().
    for (ImageButton *button : qAsConst(order)) {
        layout->addWidget(button);
        connect(button, &ImageButton::sClicked, this, &DownloadedMainWd::onClickTabbar);
    }
    layout->addStretch();
    m_ui->topbar_wgt->setLayout(layout);
    m_ui->stack_widget->setCurrentWidget(m_ui->allPage);
}

void DownloadedMainWd::checkInvalidFiles()
{
    m_ui->allPage->checkInvalidFiles();
}

void DownloadedMainWd::onAllLibraryData(QVector<LibraryItemPtr> allItems)
{
    QList<LibraryItemPtr> all;
    QList<LibraryItemPtr> music;
    QList<LibraryItemPtr> video;
    QList<LibraryItemPtr> image;
    for (const LibraryItemPtr &item : qAsConst(allItems)) {
        // Null entries and items still downloading stay out of every page.
        if (!item || item->isDownloading())
            continue;
        all.append(item);
        // An item goes into All and into at most one typed list, tested music first; an item of no
        // known type shows under All only. Example: 10 items with 2 downloading, 3 music, 4 video
        // and 1 other give All 8, Music 3, Video 4, Image 0.
        if (item->isMusic())
            music.append(item);
        else if (item->isVideo())
            video.append(item);
        else if (item->isImage())
            image.append(item);
    }
    // Music and Video take their lists through their own setters; All and Image share
    // setLibraryItems.
    m_ui->allPage->setLibraryItems(all);
    m_ui->musicPage->setMusicItems(music);
    m_ui->videoPage->setVideoItems(video);
    m_ui->imagePage->setLibraryItems(image);
}

void DownloadedMainWd::onUpdateTableWidgetCount(int fileType, int cnt)
{
    // Example: the music type with cnt 12 gives "Music (12)"; an unknown type changes nothing.
    if (ImageButton *button = tabButton(fileType))
        button->setText(tabWord(fileType) + QStringLiteral(" (") + QString::number(cnt) + QLatin1Char(')'));
}

void DownloadedMainWd::onClickTabbar()
{
    // Reset first, so only the Music branch leaves the label away from its home.
    m_anchor->move(kAnchorHome);
    // The clicked button is known only through sender(), so the slot expects to run from a tab's
    // sClicked.
    QObject *from = sender();
    for (int fileType : {0, int(FILE_TYPE_MUSIC), int(FILE_TYPE_VIDEO), int(FILE_TYPE_IMAGE)})
        tabButton(fileType)->setSelected(tabButton(fileType) == from);
    if (from == m_ui->allButton) {
        m_ui->stack_widget->setCurrentWidget(m_ui->allPage);
        m_musicTab = false;
    } else if (from == m_ui->musicBtn) {
        // The flag lets a later language change place the label again.
        m_musicTab = true;
        // Scheduled before the page switch; the move itself runs only after the delay.
        placeAnchorByMusic();
        m_ui->stack_widget->setCurrentWidget(m_ui->musicPage);
    } else if (from == m_ui->videoBtn) {
        m_ui->stack_widget->setCurrentWidget(m_ui->videoPage);
        m_musicTab = false;
    } else if (from == m_ui->imageBtn) {
        m_ui->stack_widget->setCurrentWidget(m_ui->imagePage);
        m_musicTab = false;
    }
}

// The y is fixed and the x is read from the Music page when the timer fires; the timer is tied to
// this widget, so it is dropped if the widget is deleted first.
void DownloadedMainWd::placeAnchorByMusic()
{
    // The Music page lays out its top bar once shown.
    QTimer::singleShot(kAnchorMoveDelayMs, this,
                       [this] { m_anchor->move(m_ui->musicPage->tipPosition().x(), kAnchorMusicY); });
}

void DownloadedMainWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    m_ui->allPage->onArchivesLibraryItem(item);
    m_ui->musicPage->onArchivesLibraryItem(item);
    m_ui->videoPage->onArchivesLibraryItem(item);
}

void DownloadedMainWd::updateAnchor()
{
    // The target object supplies an on/off number, a map of link words by language and the
    // address.
    const QJsonObject target = AppUrl::instance()->targetDownloaded();
    const int open = target.value(QLatin1String(kTargetOpen)).toInt();
    // The word is looked up under the current language; a missing entry yields an empty string.
    const QString word =
        target.value(QLatin1String(kTargetWords)).toObject().value(AppUrl::instance()->language()).toString();
    const QString url = target.value(QLatin1String(kTargetUrl)).toString();
    // Configuration text: the word shows as text, and an address that is not
    // plain https keeps the link hidden and unopened.
    const bool shown = open != 0 && isHttpsLink(url);
    m_anchorUrl = shown ? url : QString();
    m_anchor->setVisible(shown);
    if (!shown)
        return;
    // Address and word are HTML-escaped because both are inserted into rich text.
    m_anchor->setText(QString::fromLatin1(kAnchorHtml)
                          .arg(m_anchorUrl.toHtmlEscaped(), word.toHtmlEscaped(), QLatin1String(LibraryKeys::kAccent)));
    // The label's size follows the new text, so the whole link stays clickable.
    m_anchor->adjustSize();
}

void DownloadedMainWd::changeEvent(QEvent *event)
{
    // Only a language change is handled here, and it does not reach the base class.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // retranslateUi runs first; then updateAnchor reads the word for the new language.
    m_ui->retranslateUi(this);
    updateAnchor();
    // Only on the Music tab is the label away from its home, so only there is it placed again.
    if (m_musicTab)
        placeAnchorByMusic();
}
