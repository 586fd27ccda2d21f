#pragma once

#include "classic/library/librarylistpage.h"

#include <QPoint>

namespace Ui {
class MusicWd;
}

// The Music list of the Downloaded page: finished music, in a window of at
// most 15 rows that slides as the user pushes on at an edge. Music plays in
// the program's player; "Play All" plays the whole library's music.
class MusicWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit MusicWd(QWidget *parent = nullptr);
    ~MusicWd() override;

    void setMusicItems(const QList<LibraryItemPtr> &items) { setLibraryItems(items); }
    // Just right of the open-folder control, in the top bar's coordinates.
    QPoint tipPosition() const;

public slots:
    void onPlayallClicked();

protected:
    bool takesItem(const LibraryItem &item) const override;
    void retranslateForm() override;
    QString qualityText(const LibraryItem &item) const override;
    void ensureKindFolder() override;

private:
    Ui::MusicWd *m_ui;
};
