#pragma once

#include "app/languagenotify.h"

#include <QWidget>

class QLabel;
class StdLabel;

// The layout both empty-result pages share: a picture, a title and a
// clickable contact line that opens the help page.
class SearchNoFoundBase : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    QString title() const;
    QString contactText() const;
    bool isContactShown() const;

public slots:
    void onContactUsClicked();

protected:
    SearchNoFoundBase(const char *name, int contactHeight, QWidget *parent);

    QLabel *m_title;
    StdLabel *m_contact;
};

// Shown when a keyword search finds nothing.
class SearchNoFound : public SearchNoFoundBase
{
    Q_OBJECT
public:
    explicit SearchNoFound(QWidget *parent = nullptr);
    void retranslate() override;

protected:
    void changeEvent(QEvent *event) override;
};

// Shown when a URL search finds nothing; the title follows the search type.
class SearchNoFoundUrl : public SearchNoFoundBase
{
    Q_OBJECT
public:
    explicit SearchNoFoundUrl(QWidget *parent = nullptr);
    void setSearchType(const QString &type);
    QString searchType() const { return m_searchType; }
    void setContactVisible(bool visible);
    void updateTitle();
    void retranslate() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_searchType;
};
