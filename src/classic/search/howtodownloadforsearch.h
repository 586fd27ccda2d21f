#pragma once

#include <QFrame>

namespace Ui {
class HowToDownloadForSearch;
}

// One-time bubble over a results page pointing at the first row's one-click
// download button. Covers the whole page while shown, so nothing under it
// takes clicks; either control hides it and stores that it is no longer due.
// The page owns it, sizes it and decides when to show it.
class HowToDownloadForSearch : public QFrame
{
    Q_OBJECT
public:
    explicit HowToDownloadForSearch(QWidget *parent = nullptr);
    ~HowToDownloadForSearch() override;

    // Top-left corner of the bubble, in the overlay's (= the page's) coordinates.
    void moveTip(const QPoint &pos);
    QString tipText() const;

public slots:
    void updateTipText();
    void closeDialog();
    void gotoSettings();

signals:
    void sOpenSettings();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::HowToDownloadForSearch *m_ui;
};
