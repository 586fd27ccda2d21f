#pragma once

#include "app/languagenotify.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Dropdown under a search box: up to six recent searches (title, clear
// button, close marks) or suggestions. It never takes the keyboard focus.
class SearchMusicHistoryList : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 6;
    static constexpr int kTitleHeight = 29;
    static constexpr int kRowHeight = 26;
    static constexpr int kTopSpace = 8;
    static constexpr int kTitleSpacing = 0;
    static constexpr int kBottomSpace = 16;
    // Between the search box and the list below it.
    static constexpr int kGapBelowBox = 5;
    // Longest history file the clear button reads.
    static constexpr qint64 kMaxHistoryFileBytes = 1024 * 1024;

    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    // In history mode every text goes to the history file, the rows not
    // shown too, so that Clear erases the whole history and not only the
    // six rows.
    void setHistory(bool isSearchHistory, const QStringList &texts);
    // Fills the list from the engine's JSON reply and opens it under the box
    // that asked, while that box still has the focus; suggestions need text.
    void showReplyUnder(QLineEdit *edit, const QString &jsonText, bool isSearchHistory);
    QListWidget *listWidget() const { return m_list; }
    bool isTitleShown() const;

    void retranslate() override;

signals:
    void sSearchText(QString text);
    void sKillSearchText(QString text);

public slots:
    void onSearchItem(QString text);
    void onCloseItem(QString text, QListWidgetItem *listItem);
    void onClearBtnClicked();

private:
    static void writeHistoryFile(const QStringList &texts);

    QWidget *m_titleWidget;
    QLabel *m_title;
    QPushButton *m_clearBtn;
    QListWidget *m_list;
};
