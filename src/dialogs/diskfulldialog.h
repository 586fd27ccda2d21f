#pragma once

#include "widgets/basedialog.h"

#include <functional>

namespace Ui {
class diskFullDialog;
}

// Warns that the download folder's volume is almost full and asks whether
// to change the download path. Accepted: the user wants another folder.
// "Don't show this again" is stored the moment it is ticked.
class DiskFullDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit DiskFullDialog(QWidget *parent = nullptr);
    ~DiskFullDialog() override;

    // True while a dialog is open, so other front-ends do not open a second.
    static bool isShowing();

    // The check every download front-end makes before it starts a download
    // into `folder` (empty: the current save folder). Opens the dialog when
    // none is open, the volume has less than a tenth free and the warning is
    // not switched off. True when the user chose to change the folder: the
    // caller then opens the settings and gives up this download.
    static bool askToChangeFolder(const QString &folder = QString());

    // Replaces the free-space test of askToChangeFolder (true: enough
    // space); an empty function restores the real one. For tests.
    using SpaceCheck = std::function<bool(const QString &folder)>;
    static void setSpaceCheck(SpaceCheck check);

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    Ui::diskFullDialog *m_ui;
};
