#pragma once

#include "widgets/basedialog.h"

namespace Ui {
class AboutDialog;
}

// The About box: logo, name, version and date, "Check for Updates >" and the
// official-website line. It only records the update choice; the opener acts
// on it after the box has closed.
class AboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    bool isCheckUpdateClicked() const { return m_checkUpdateClicked; }

public slots:
    void onCloseClicked();
    void onLearnMoreClicked();
    void onFacebookClicked();
    void onTwitterClicked();
    void onYoutubeClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setBrandTexts();

    Ui::AboutDialog *m_ui;
    bool m_checkUpdateClicked = false;
};
