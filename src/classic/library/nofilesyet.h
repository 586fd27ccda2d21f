#pragma once

#include "app/languagenotify.h"

#include <QMetaObject>
#include <QWidget>

namespace Ui {
class NoFilesYet;
}

// The page a list shows while it has nothing to list: a picture, "No files
// yet" and a hint that leads to the Home page (library lists) or to the
// Downloaded page (download queue). The owner shows, hides and places it and
// applies one hint form right after construction.
class NoFilesYet : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit NoFilesYet(QWidget *parent = nullptr);
    ~NoFilesYet() override;

    void showHomeHint();
    void showDownloadedHint();
    bool isDownloadedHint() const { return m_downloadedHint; }
    QString hintText() const;

    void retranslate() override;

private:
    void applyHint(bool downloaded);

    Ui::NoFilesYet *m_ui;
    bool m_downloadedHint = false;
    QMetaObject::Connection m_hintConnection;
};
