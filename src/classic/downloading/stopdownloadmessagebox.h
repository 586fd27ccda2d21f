#pragma once

#include <QDialog>

namespace Ui {
class StopDownloadMessageBox;
}

// Asks before a live-stream download is ended, with the choice not to be
// asked again; the choice is stored only when the user confirms. A
// window-sized transparent layer over the main window, its card centred.
class StopDownloadMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit StopDownloadMessageBox(QWidget *parent);
    ~StopDownloadMessageBox() override;

    // Runs a box over the main window; true only after Confirm. The box is
    // gone when this returns.
    static bool confirmStop(QWidget *parent);

    bool isDontRemindChecked() const { return m_dontRemind; }

public slots:
    void onDontRemindMeAgain();
    void onAccept();

private:
    void showCheck();

    Ui::StopDownloadMessageBox *m_ui;
    bool m_dontRemind = false;
};
