#pragma once

#include <QDialog>

namespace Ui {
class HowToDownload10;
}

// Tips dialog over the main window's content: three pictures with captions,
// "Got it!" and a help prompt. Modal but shown, not exec'd: the creator
// builds a new one for every request.
class HowToDownload10 : public QDialog
{
    Q_OBJECT
public:
    explicit HowToDownload10(QWidget *parent = nullptr);
    ~HowToDownload10() override;

    void setStillHaveQuestionText(const QString &text);
    void setStep1Text(const QString &text);
    void setStep2Text(const QString &text);
    void setStep3Text(const QString &text);
    void updateTexts();

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onHelpClicked();

signals:
    void sOpenHelpCenter();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::HowToDownload10 *m_ui;
};
