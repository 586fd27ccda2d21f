#pragma once

#include "data/libraryitem.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Loads library rows into items on a thread of its own, with a connection
// of its own; stored download addresses come back deciphered.
class LibraryData : public QObject
{
    Q_OBJECT
public:
    LibraryData();
    ~LibraryData() override;

    QVector<LibraryItemPtr> queryLibraryItems(const QString &sql);
    void exec(const QString &sql);
    static LibraryItemPtr queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query);

signals:
    void sLibraryGet(QVector<LibraryItemPtr> vec);
    void sDownloadedGet(QVector<LibraryItemPtr> vec);

public slots:
    // Opens the connection on the reader's thread; the first queued call.
    void doInit();
    void doLibraryGet(QString sql);
    void doDownloadedGet(QString sql);

private:
    QString m_connectionName;
    QSqlDatabase m_db;
};
