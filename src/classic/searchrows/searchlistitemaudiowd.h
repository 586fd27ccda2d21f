/*
 * Declares the audio section header; its form object is created in the constructor and deleted in
 * the destructor.
 */
#pragma once

#include <QWidget>

namespace Ui {
class SearchListItemAudioWd;
}

// Section header "Audio" above a quality list.
class SearchListItemAudioWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListItemAudioWd(QWidget *parent = nullptr);
    ~SearchListItemAudioWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SearchListItemAudioWd *m_ui;
};
