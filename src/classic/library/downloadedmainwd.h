#pragma once

#include "data/libraryitem.h"

#include <QVector>
#include <QWidget>

class ImageButton;
class StdLabel;
namespace Ui {
class downloaded_main_wd;
}

// The classic shell's page of finished downloads: the All, Music, Video and
// Image tabs with their counts over a stack of the four lists. It splits a
// loaded library among the lists, keeps their "new" marks in step and shows
// the promotional link the brand configuration may switch on.
class DownloadedMainWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadedMainWd(QWidget *parent = nullptr);
    ~DownloadedMainWd() override;

    void checkInvalidFiles();
    StdLabel *anchor() const { return m_anchor; }
    ImageButton *tabButton(int fileType) const;
    QWidget *listPage(int fileType) const;
    QWidget *currentPage() const;

public slots:
    void onAllLibraryData(QVector<LibraryItemPtr> allItems);
    void onUpdateTableWidgetCount(int fileType, int cnt);
    void onClickTabbar();
    void onArchivesLibraryItem(LibraryItemPtr item);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initTabBar();
    void updateAnchor();
    void placeAnchorByMusic();
    QString tabWord(int fileType) const;

    Ui::downloaded_main_wd *m_ui;
    StdLabel *m_anchor = nullptr;
    QString m_anchorUrl;
    bool m_musicTab = false;
};
