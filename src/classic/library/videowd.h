#pragma once

#include "classic/library/librarylistpage.h"

namespace Ui {
class VideoWd;
}

// The Video list of the Downloaded page: finished videos, in a window of at
// most 15 rows that slides as the user pushes on at an edge. Videos play in
// the system's player.
class VideoWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit VideoWd(QWidget *parent = nullptr);
    ~VideoWd() override;

    void setVideoItems(const QList<LibraryItemPtr> &items) { setLibraryItems(items); }

protected:
    bool takesItem(const LibraryItem &item) const override;
    void retranslateForm() override;
    int rowFileType(const LibraryItem &item) const override;
    QString qualityText(const LibraryItem &item) const override;
    void ensureKindFolder() override;

private:
    Ui::VideoWd *m_ui;
};
