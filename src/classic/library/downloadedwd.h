#pragma once

#include "classic/library/librarylistpage.h"

namespace Ui {
class DownloadedWd;
}

// The "All" list of the Downloaded page: every finished item, a window of
// rows that starts at 20 and grows as the user pushes on. It also keeps the
// download manager's map of finished items (for repeat-download checks) in
// step and sweeps out items whose files are gone.
class DownloadedWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit DownloadedWd(QWidget *parent = nullptr);
    ~DownloadedWd() override;

    // Removes the items whose file is missing. An item whose save location
    // itself is missing (a drive not mounted) stays: its file may come back.
    void checkInvalidFiles();

signals:
    void sDownloadedCountChange(int count);

protected:
    bool takesItem(const LibraryItem &item) const override;
    void retranslateForm() override;
    void itemArchived(const LibraryItemPtr &item) override;
    void itemRemoved(int fileId) override;
    void itemsRemoved() override;

private:
    Ui::DownloadedWd *m_ui;
};
