#pragma once

#include "shell/languagemenutitle.h"

#include <QPoint>

namespace Ui {
class VocalTitleWd;
}
class QAction;
class QMenu;

// The 48-pixel title bar of the web main window: logo, name and version on
// the left; options, minimise, restore, maximise and close on the right. It
// drags the window and owns the options menu (language, contact, update
// check, about). The menu is built once and only updated when it opens.
class VocalMainTitleWd : public LanguageMenuTitle
{
    Q_OBJECT
public:
    explicit VocalMainTitleWd(QWidget *parent = nullptr);
    ~VocalMainTitleWd() override;

    void setVersionText(const QString &text);
    void retranslate() override;

    QMenu *optionMenu() const { return m_optionMenu; }
    // Where the options menu opens, in screen coordinates.
    QPoint optionMenuCorner() const;
    // Whether the first resize has applied the stored language (once a run).
    static bool isFirstResizePending();

public slots:
    void onWindowShowState(bool showmax);
    void onMaxBtnClicked();
    void onMinBtnClicked();
    void onResBtnClicked();
    void onCloseBtnClicked();
    void onOptBtnClicked();
    void onHelpClicked();
    void onUseLang(QString lan) override;
    void onOpenHelpCenter();
    void onOpenSettingPage();
    void onOptCheckUpdate();
    void onOptAbout();

signals:
    void sShowSettingPage();
    void sChangeWebLanguage(QString language);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildOptionMenu();
    void clearOptionHover();
    void toggleMaximized();
    void openContactPage();

    Ui::VocalTitleWd *m_ui;
    QWidget *m_mainWindow = nullptr;
    QMenu *m_optionMenu = nullptr;
    QAction *m_langAction = nullptr;
    QAction *m_contactAction = nullptr;
    QAction *m_updateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QPoint m_dragStartPos;
    bool m_mousePressed = false;
};
