#pragma once

#include "app/languagenotify.h"

#include <QRect>
#include <QWidget>

namespace Ui {
class DownloadWarningWdClass;
}

// Strip over the bottom edge of the classic main window warning that many
// YouTube downloads in a short time can get the address blocked for a
// while. A child widget of its owner, which shows, hides and places it.
class DownloadWarningWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit DownloadWarningWd(QWidget *parent = nullptr);
    ~DownloadWarningWd() override;

    // 68 px in the languages whose text needs three lines; otherwise the
    // height stays as it is.
    void adjustHeight();
    void updateText();

    // Where the owner lays a banner of the given height: across the whole
    // width at the bottom when maximised, else inside the window's 20 px
    // shadow rim; above the player bar when that is shown (height > 0).
    static QRect placement(const QSize &windowSize, bool maximized, int playerBarHeight, int bannerHeight);

    // The height depends on the language code, which changes even when the
    // new translation is empty and Qt sends no language-change event.
    void retranslate() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::DownloadWarningWdClass *m_ui;
};
