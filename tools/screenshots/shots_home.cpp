// The classic home page's tips (the one-click download bubble over a
// results page) and its popular-sites tiles.
#include "shots.h"

#include "app/brandconfig.h"
#include "app/config.h"
#include "classic/home/musichomesitesblockwd.h"
#include "classic/search/howtodownloadforsearch.h"
#include "engine/search.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QLabel>
#include <QVBoxLayout>

ZINTRA_SHOTS(home)
{
    loadBrandConfig();
    Config::instance()->setDownloadFormat(QStringLiteral("mp3"));
    Config::instance()->setDownloadQuality(320);
    // A stand-in results page: rows with a one-click button each.
    QWidget page;
    page.resize(1100, 640);
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(24, 24, 24, 24);
    for (int i = 0; i < 5; ++i) {
        auto *row = new QLabel(QStringLiteral("Result %1                                                  [ MP3 ]  [ Download ]").arg(i + 1), &page);
        row->setFixedHeight(72);
        row->setStyleSheet(QStringLiteral("border-bottom: 1px solid #EFEFEF; color: #101417; font-size: 14px;"));
        layout->addWidget(row);
    }
    layout->addStretch();
    auto *tip = new HowToDownloadForSearch(&page);
    tip->setGeometry(page.rect());
    // The first row's one-click button sits near (420, 48) on this page.
    tip->moveTip(QPoint(420, 48) + QPoint(68, -73) + QPoint(0, 80));
    page.show();
    shoot(&page, "howtodownloadforsearch");
}

// The popular-sites grid as the block builds it from a stored list: two rows
// of tiles with the default icon.
ZINTRA_SHOTS(homesites)
{
    loadBrandConfig();
    QJsonArray sites;
    const char *const names[] = {"YouTube", "SoundCloud", "Instagram", "TikTok", "Internet Archive",
                                 "Jamendo", "4shared", "Vimeo", "Dailymotion", "Bandcamp"};
    for (const char *name : names)
        sites.append(QJsonObject{{"name", QLatin1String(name)}, {"url", QStringLiteral("https://example.org/")},
                                 {"icon", QString()}});
    MusicHomeSitesBlockWd block;
    block.resize(860, 200);
    block.showSites(QJsonObject{{"en", sites}});
    block.show();
    shoot(&block, "home_sites");
    block.hide();
    Search::instance()->stop();
}
