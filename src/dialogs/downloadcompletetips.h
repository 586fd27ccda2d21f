#pragma once

#include <QDialog>

namespace Ui {
class DownloadCompleteTips;
}

// Toast in the bottom-right corner of the primary screen, above every
// window, saying that the downloads have finished, with a way to the
// finished-downloads page. Closes itself 5000 ms after it is built.
class DownloadCompleteTips : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);
    ~DownloadCompleteTips() override;

    // When the user wants to be told of finished downloads, shows a new
    // toast that deletes itself when it closes and returns it; else null.
    static DownloadCompleteTips *announce();

    static constexpr int kLifetimeMs = 5000;

public slots:
    void onCloseClicked();
    // Brings the main window back (from minimised or the tray) and asks for
    // the finished-downloads page as a switch the visit list records, then
    // closes the toast.
    void onCheckClicked();

private:
    Ui::DownloadCompleteTips *m_ui;
};
