/*
 * Tests the Database's list tables (saved sign-in e-mails, downloaded subtitle paths and search
 * history) against a new database file for each test. Each check drives the Database API, then
 * reads or changes the same file through Peek, which opens the path on its own. That lets row
 * contents be inspected and timestamps backdated apart from the API. Values carry quotes, percent
 * signs and statement-like text, so any value pasted into SQL rather than bound would show up as a
 * failed comparison.
 */
#include "app/secretstore.h"
#include "data/database.h"
#include "librarytestutil.h"
#include "support/testmain.h"

#include <QTemporaryDir>

#include <memory>

using librarytest::Peek;

class DatabaseListsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    QString m_path;
    // Numbers each test's file (l1.db, l2.db, ...) so every test starts on an empty database
    // inside the one temporary directory.
    int m_file = 0;

private slots:
    void init()
    {
        // Passed null before init so each test's Database is built without a location applier.
        Database::setLocationApplier(nullptr);
        m_path = m_dir.filePath(QStringLiteral("l%1.db").arg(++m_file));
        m_db.reset(new Database);
        m_db->init(m_path);
    }
    void cleanup() { m_db.reset(); }

    void signInEmails()
    {
        m_db->saveLoginEmail("o'neil@example.com", "");
        m_db->saveLoginEmail("b@example.com", "");
        // Saved in the same second; make the order visible.
        QVERIFY(Peek(m_path).exec("UPDATE login_emails SET createtm = '2020-01-01 00:00:00' WHERE email = ?",
                                  {"o'neil@example.com"}));
        // Newest first: o'neil was backdated to 2020, so b comes ahead.
        QCOMPARE(m_db->getLoginEmails(), (QStringList{"b@example.com", "o'neil@example.com"}));
        // Saving a known address again must refresh its time. Once b is backdated next, o'neil can
        // only lead the list if this re-save moved it, since otherwise both rows would hold the
        // same 2020 value.
        m_db->saveLoginEmail("o'neil@example.com", "secret");
        QVERIFY(Peek(m_path).exec("UPDATE login_emails SET createtm = '2020-01-01 00:00:00' WHERE email = ?",
                                  {"b@example.com"}));
        QCOMPARE(m_db->getLoginEmails(), (QStringList{"o'neil@example.com", "b@example.com"}));
        // A password in the clear is never kept; a sealed one is.
        QCOMPARE(Peek(m_path).rows("SELECT pwd FROM login_emails WHERE email = ?", {"o'neil@example.com"}),
                 QVector<QStringList>{{""}});
        SecretStore secrets(m_dir.filePath(QStringLiteral("secrets.key")));
        const QString sealed = secrets.seal(QStringLiteral("secret"));
        m_db->saveLoginEmail("o'neil@example.com", sealed);
        QCOMPARE(Peek(m_path).rows("SELECT pwd FROM login_emails WHERE email = ?", {"o'neil@example.com"}),
                 QVector<QStringList>{{sealed}});
        QCOMPARE(secrets.open(sealed), QStringLiteral("secret"));
        // Only the case differs, yet this adds a third row. Removing the lower-case address then
        // leaves b and the upper-case one.
        m_db->saveLoginEmail("O'NEIL@example.com", "");
        QCOMPARE(Peek(m_path).count("login_emails"), 3);
        m_db->removeLoginEmail("o'neil@example.com");
        QCOMPARE(m_db->getLoginEmails().size(), 2);
        QVERIFY(!m_db->getLoginEmails().contains("o'neil@example.com"));
    }

    void emailSuggestions()
    {
        for (int i = 0; i < 8; ++i)
            m_db->saveLoginEmail(QStringLiteral("user%1@mail.example").arg(i), "");
        m_db->saveLoginEmail("other@elsewhere.example", "");
        QCOMPARE(m_db->getLoginEmails().size(), 9);
        // Eight stored addresses contain mail.example but only six come back, so suggestions are
        // capped at six.
        QCOMPARE(m_db->searchLoginEmails("mail.example").size(), 6);
        QCOMPARE(m_db->searchLoginEmails("where"), QVector<QString>{"other@elsewhere.example"});
        // Quote-laden input is matched as literal text and finds nothing.
        QVERIFY(m_db->searchLoginEmails("' OR '1'='1").isEmpty());
    }

    void downloadedSubtitles()
    {
        QVERIFY(m_db->getDownloadedSubtitles(7).isEmpty());
        m_db->insertDownloadedSubtitle(7, "/v/it's.en.vtt");
        m_db->insertDownloadedSubtitle(7, "/v/it's.de.vtt");
        m_db->insertDownloadedSubtitle(8, "/v/other.en.vtt");
        // Rows for id 7 come back in insertion order; id 8's row is kept apart.
        QCOMPARE(m_db->getDownloadedSubtitles(7), (QVector<QString>{"/v/it's.en.vtt", "/v/it's.de.vtt"}));
        // Moving one file changes its own row only.
        m_db->updateDownloadedSubtitle(7, "/v/it's.de.vtt", "/w/new %1.de.vtt");
        // The %1 in the new path is stored literally, not filled in.
        QCOMPARE(m_db->getDownloadedSubtitles(7), (QVector<QString>{"/v/it's.en.vtt", "/w/new %1.de.vtt"}));
        m_db->removeDownloadedSubtitles(7);
        QVERIFY(m_db->getDownloadedSubtitles(7).isEmpty());
        QCOMPARE(m_db->getDownloadedSubtitles(8).size(), 1);
    }

    void searchHistory()
    {
        m_db->addSearchHistory("rock'n'roll");
        m_db->addSearchHistory("jazz 100%");
        // A repeated keyword raises times to 2 on its first row instead of adding a second row.
        m_db->addSearchHistory("rock'n'roll");
        QCOMPARE(Peek(m_path).rows("SELECT keyword, times FROM search_history ORDER BY id"),
                 (QVector<QStringList>{{"rock'n'roll", "2"}, {"jazz 100%", "1"}}));
        QVERIFY(Peek(m_path).exec("UPDATE search_history SET createtm = '2020-01-01 00:00:00' WHERE times = 1"));
        // An empty filter lists every keyword; the backdated jazz row comes first.
        QCOMPARE(m_db->searchHistoryKeywords(""), (QVector<QString>{"jazz 100%", "rock'n'roll"}));
        // The quotes in the filter are matched as text, so only rock'n'roll matches.
        QCOMPARE(m_db->searchHistoryKeywords("'n'"), QVector<QString>{"rock'n'roll"});
    }
};

ZINTRA_TEST_MAIN(DatabaseListsTest)
#include "tst_database_lists.moc"
