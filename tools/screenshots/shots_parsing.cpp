// The link-parsing front-ends in their main states.
#include "shots.h"

#include "classic/parsing/batchpage.h"
#include "classic/parsing/parsewindow.h"
#include "classic/parsing/pasteurldialog.h"
#include "classic/parsing/playlistbox.h"
#include "classic/parsing/webparsewd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QWidget>

namespace {
void pasteDialogs()
{
    QWidget window;
    // The dialog's parent is a plain child of a window that is never shown; the window outlives
    // the dialog's inner scope.
    auto *opener = new QWidget(&window);
    {
        PasteUrlDialog dialog(opener);
        dialog.show();
        shoot(&dialog, "pasteurldialog_empty");
        // Two links on separate lines, then text with no link, are set on the same open dialog and
        // each is shot.
        dialog.setUrlText("https://www.example.com/watch?v=a1b2c3\nhttps://music.example.org/track/42");
        shoot(&dialog, "pasteurldialog_links");
        dialog.setUrlText("these words hold no link");
        shoot(&dialog, "pasteurldialog_no_valid_url");
    }
    {
        // Each PlaylistBox lives in its own scope, so the form with a long playlist link and the
        // form with an empty url come from fresh widgets.
        PlaylistBox box;
        box.setUrl("https://www.youtube.com/watch?v=a1b2c3&list=PL0123456789abcdefghijklmnopqrstuvwxyz_long");
        box.show();
        shoot(&box, "playlistbox_link");
    }
    {
        PlaylistBox box;
        // An empty url is the input shot under the name for the several-playlists form.
        box.setUrl(QString());
        box.show();
        shoot(&box, "playlistbox_several");
    }
}

void parseWindow()
{
    // The JSON gives one video format with two qualities and one audio format with one quality;
    // badly formed text here would yield an empty array.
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
        // The second dialog sets only the source site and gets no format list or notice.
        ParseWindow dialog;
        dialog.setSourceSite("instagram");
        dialog.show();
        shoot(&dialog, "parsewindow_instagram");
    }
}

// The panel is handed engine replies under its own request id; the address
// it asks for answers nothing.
void parsePanel()
{
    // A success reply with code "0000": an info block, no audios, two mp4 videos and one subtitle,
    // all of whose urls point at a closed local port.
    const QByteArray result = R"({"code":{"error":"0000"},"data":{"info":{"title":"A clip with a long title that )"
        R"(runs past the panel's width","thumbnail":"","duration":"03:21","view_count":"104M",)"
        R"("publishedAt":"2 years ago"},"audios":[],"videos":[)"
        R"({"ext":"mp4","fileSize":"48.2MB","formatNote":"1080p","url":"http://127.0.0.1:1/a","hd":true,"audio_exist":true},)"
        R"({"ext":"mp4","fileSize":"20.1MB","formatNote":"720p","url":"http://127.0.0.1:1/b","audio_exist":true}],)"
        R"("subtitles":[{"showname":"English","abbr":"en","url":"http://127.0.0.1:1/en.vtt"}]}})";
    // Code 0 marks the state where no reply is fed, so the panel is shot as parseUrl left it; 200
    // and 500 feed the result and failure replies.
    const struct
    {
        const char *name;
        int httpCode;
        QByteArray reply;
    } states[] = {{"webparsewd_loading", 0, QByteArray()},
                  {"webparsewd_result", 200, result},
                  {"webparsewd_failed", 500, QByteArray()}};
    for (const auto &state : states) {
        // A fresh panel for each state, so one reply never carries over into the next picture.
        WebParseWd panel;
        panel.resize(538, 475);
        panel.parseUrl(QStringLiteral("http://127.0.0.1:1/clip.html"));
        if (state.httpCode)
            panel.onParseUtubedlUrl(panel.parseRequestId(), state.httpCode, QString::fromUtf8(state.reply), 0, 0);
        shoot(&panel, state.name);
    }
}

void batchPage()
{
    QJsonArray items;
    // Four items whose durations run from "02:00" to "02:03".
    for (int i = 0; i < 4; ++i)
        items.append(QJsonObject{{"title", QString("Result number %1").arg(i + 1)},
                                 {"url", QString("https://video.example/watch/%1").arg(i)},
                                 {"viewCount", "12K"},
                                 {"publishedAt", "1 day ago"},
                                 {"duration", "02:0" + QString::number(i)},
                                 {"bit", 2}});
    BatchPage page;
    page.resize(760, 620);
    page.loadItems(items);
    page.show();
    // The select-all button is found by its object name; that name has to match a QPushButton
    // inside the page.
    page.findChild<QPushButton *>("batch_title_all_btn")->click();
    shoot(&page, "batchpage");
}
} // namespace

ZINTRA_SHOTS(parsing)
{
    pasteDialogs();
    parseWindow();
    parsePanel();
    batchPage();
}
