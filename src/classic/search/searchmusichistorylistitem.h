#pragma once

#include <QWidget>

class QListWidgetItem;
class QPushButton;

// One row of the search dropdown: the text (elided to fit) and, for recent
// searches, a close mark. Signals always carry the full text.
class SearchMusicHistoryListItem : public QWidget
{
    Q_OBJECT
public:
    explicit SearchMusicHistoryListItem(QWidget *parent = nullptr);

    void setListItem(QListWidgetItem *item) { m_listItem = item; }
    void setCloseVisible(bool visible);
    bool isCloseVisible() const;
    void setText(const QString &text);
    QString text() const { return m_text; }
    QString shownText() const;

signals:
    void sSearchItem(QString text);
    void sDeleteItem(QString text, QListWidgetItem *listItem);

public slots:
    void onItemClicked();
    void onCloseClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_text;
    QListWidgetItem *m_listItem = nullptr;
    QPushButton *m_itemBtn;
    QPushButton *m_closeBtn;
};
