#pragma once

#include <QDialog>

namespace Ui {
class DownloadingMoreWd;
}

// Frameless pop-up of up to four actions on a download (End Download, Open
// link in Browser, Copy Link, Delete). It only reports the choice and
// closes, also on focus loss; the owner acts on the signals and deletes it.
class DownloadingMoreWd : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadingMoreWd(QWidget *parent = nullptr);
    ~DownloadingMoreWd() override;

    void setEndVisible(bool show);

signals:
    void sEndClicked();
    void sMoreViewLink();
    void sMoreCopyLink();
    void sMoreDelete();

public slots:
    void onEndBtnClick();
    void onViewLinkBtnClick();
    void onCopyLinkBtnClick();
    void onDeleteBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::DownloadingMoreWd *m_ui;
};
