#pragma once

#include "classic/library/librarylistpage.h"

namespace Ui {
class image_wdClass;
}

// The Image list of the Downloaded page: finished pictures, in a window of
// at most 10 rows that slides as the user pushes on at an edge.
class ImageWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit ImageWd(QWidget *parent = nullptr);
    ~ImageWd() override;

protected:
    bool takesItem(const LibraryItem &item) const override;
    void retranslateForm() override;
    int rowFileType(const LibraryItem &item) const override;
    QString qualityText(const LibraryItem &item) const override;
    QString snapshotSource(const LibraryItem &item) const override;
    void ensureKindFolder() override;

private:
    Ui::image_wdClass *m_ui;
};
