#pragma once

#include <QDialog>
#include <QPoint>
#include <QTimer>

namespace Ui {
class HowToDownloadForSites10;
}
class QLabel;

// Three-step guide to downloading from a supported site, over the main
// window's content. Dismissing it shrinks the card towards the site
// browser's help button, then the guide deletes itself. While it exists the
// update checker holds back its notices.
class HowToDownloadForSites10 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;

    explicit HowToDownloadForSites10(QWidget *parent = nullptr);
    ~HowToDownloadForSites10() override;

    void setStep1Text(const QString &text);
    void setStep2Text(const QString &text);
    void setStep3Text(const QString &text);
    // Global screen rectangle of the button the card shrinks into.
    void setShrinkTarget(const QRect &globalRect);
    void startCloseAnimation();
    QPoint shrinkTarget() const { return m_target; }
    QLabel *shrinkPicture() const { return m_shrinkPicture; }
    // One step of the shrink for a picture geometry; a null rectangle means
    // the picture is small enough to close.
    static QRect shrinkStep(const QRect &current, const QPoint &target);

public slots:
    void onGotItClicked();
    void onCloseClicked();
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    QPoint m_target;
    Ui::HowToDownloadForSites10 *m_ui;
    QLabel *m_shrinkPicture = nullptr;
};
