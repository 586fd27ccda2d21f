#pragma once

#include "app/languagenotify.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QPushButton;
namespace Ui {
class TabHeaderBtnWd;
}

// One tab header of the site browser's strip: icon, title and close button.
// It reports hover, leave, a click (press and release, wherever the release
// happens) and its close button.
class TabHeaderBtnWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // Title of a tab whose page reported none yet.
    static constexpr char kDefaultTitle[] = "All Sites";

    explicit TabHeaderBtnWd(QWidget *parent = nullptr);
    ~TabHeaderBtnWd() override;

    QString title() const { return m_title; }
    QString shownTitle() const;
    bool isIconShown() const;

    void retranslate() override;

signals:
    void hover();
    void leave();
    // The close button was clicked (the header hides itself first).
    void close();
    void clicked();

public slots:
    void setTitle(const QString &title);
    void setIcon(const QIcon &icon);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::TabHeaderBtnWd *m_ui;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_pressed = false;
    QString m_title;
};
