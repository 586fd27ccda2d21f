#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class PlaylistBox;
}

// Asks whether a link that lies inside a playlist is fetched as the whole
// playlist (Accepted) or as the single clip (Rejected).
class PlaylistBox : public BaseDialog
{
    Q_OBJECT
public:
    // Appended to a link whose whole playlist is wanted.
    static constexpr char kWholePlaylistMark[] = "&QuillarList=1";

    explicit PlaylistBox(QWidget *parent = nullptr);
    ~PlaylistBox() override;

    // One link shows itself; an empty text asks about several links at once.
    void setUrl(const QString &url);
    QString url() const { return m_url; }

public slots:
    void onUrlTextClicked();

private:
    Ui::PlaylistBox *m_ui;
    QString m_url;
};
