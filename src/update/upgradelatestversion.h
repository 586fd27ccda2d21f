#pragma once


#include <QDialog>

namespace Ui {
class UpgradeLatestVersion;
}

// "You're up to date!" with the running version; or, for a newer version
// that does not run on this system, that it is not available here.
class UpgradeLatestVersion : public QDialog
{
    Q_OBJECT
public:
    explicit UpgradeLatestVersion(QWidget *parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString &version);
    // The newer version exists but does not support this system.
    void setUnsupportedVersion(const QString &onlineVersion);
    QString headingText() const;
    QString versionText() const;

public slots:
    void onCloseClicked();

private:
    Ui::UpgradeLatestVersion *m_ui;
};
