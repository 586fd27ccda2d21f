// The link-parsing front-ends in their main states.
#include "shots.h"

#include "classic/parsing/parsewindow.h"
#include "classic/parsing/pasteurldialog.h"
#include "classic/parsing/playlistbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

namespace {
void pasteDialogs()
{
    QWidget window;
    auto *opener = new QWidget(&window);
    {
        PasteUrlDialog dialog(opener);
        dialog.show();
        shoot(&dialog, "pasteurldialog_empty");
        dialog.setUrlText("https://www.example.com/watch?v=a1b2c3\nhttps://music.example.org/track/42");
        shoot(&dialog, "pasteurldialog_links");
        dialog.setUrlText("these words hold no link");
        shoot(&dialog, "pasteurldialog_no_valid_url");
    }
    {
        PlaylistBox box;
        box.setUrl("https://www.youtube.com/watch?v=a1b2c3&list=PL0123456789abcdefghijklmnopqrstuvwxyz_long");
        box.show();
        shoot(&box, "playlistbox_link");
    }
    {
        PlaylistBox box;
        box.setUrl(QString());
        box.show();
        shoot(&box, "playlistbox_several");
    }
}

void parseWindow()
{
    const QJsonArray formats = QJsonDocument::fromJson(
        R"([{"name":"MP4","type":"video","quality":[{"name":"1080p","value":"1080"},{"name":"720p","value":"720"}]},)"
        R"({"name":"MP3","type":"audio","quality":[{"name":"320k","value":"320"}]}])").array();
    {
        ParseWindow dialog;
        dialog.setFormatList(formats);
        dialog.setNotice("Supported sites", "https://zintra.example/sites");
        dialog.show();
        shoot(&dialog, "parsewindow");
    }
    {
        ParseWindow dialog;
        dialog.setSourceSite("instagram");
        dialog.show();
        shoot(&dialog, "parsewindow_instagram");
    }
}
} // namespace

ZINTRA_SHOTS(parsing)
{
    pasteDialogs();
    parseWindow();
}
