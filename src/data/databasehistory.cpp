// Sign-in e-mails, downloaded subtitle files and search keywords.
#include "data/database.h"

#include "app/secretstore.h"
#include "common/logging.h"
#include "data/sqltransaction.h"

namespace {
// Caps how many addresses searchLoginEmails returns; it is bound to :limit rather than written
// into the SQL.
constexpr int kEmailSuggestions = 6;

// Builds a LIKE pattern that matches the text anywhere in the value, so "ab" becomes "%ab%" and
// matches "xaby".
QString containing(const QString &text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}
} // namespace

// Adds the address or updates it. The lookup and the write run in one write transaction, so two
// callers saving the same address cannot both decide it is new.
void Database::saveLoginEmail(const QString &email, const QString &sealedPwd)
{
    // The column keeps a sealed password or nothing, never one in the clear.
    QString pwd = sealedPwd;
    if (!pwd.isEmpty() && !SecretStore::isSealed(pwd)) {
        qCWarning(lcData) << "[saveLoginEmail] password not sealed; the address is kept without it";
        pwd.clear();
    }
    SqlTransaction tx(this);
    // Selects the id as the first column; the -1 fallback stands for "no row", so any id found
    // counts as known.
    const bool known = queryInt(QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails WHERE email = "
                                               ":email "),
                                {{":email", email}}, -1)
        >= 0;
    // Updating also refreshes createtm, which moves the address to the top of getLoginEmails'
    // newest-first order.
    if (known)
        exec(QStringLiteral("UPDATE login_emails SET pwd = :pwd, createtm = datetime('now', 'localtime') WHERE "
                            "email = :email"),
             {{":pwd", pwd}, {":email", email}});
    else
        exec(QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (:email, :pwd, datetime('now', "
                            "'localtime'))"),
             {{":email", email}, {":pwd", pwd}});
    tx.commit();
}

QStringList Database::getLoginEmails()
{
    // Column 1 is the email, so only the addresses are returned, newest first.
    return queryTexts(QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails ORDER BY createtm DESC"), {}, 1)
        .toList();
}

QVector<QString> Database::searchLoginEmails(const QString &text)
{
    // Returns up to kEmailSuggestions addresses that contain the text, newest first.
    return queryTexts(QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails WHERE email LIKE :pattern "
                                     "ORDER BY createtm DESC LIMIT :limit"),
                      {{":pattern", containing(text)}, {":limit", kEmailSuggestions}}, 1);
}

void Database::removeLoginEmail(const QString &email)
{
    exec(QStringLiteral("DELETE FROM login_emails WHERE email=:email"), {{":email", email}});
}

void Database::insertDownloadedSubtitle(int fileId, const QString &path)
{
    // The new row id is discarded. An item gets one row per subtitle file, and nothing here stops
    // a duplicate path.
    sqlInsertAndGetLastId(QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (:fileId, :path)"),
                          {{":fileId", fileId}, {":path", path}});
}

QVector<QString> Database::getDownloadedSubtitles(int fileId)
{
    // Column 1 is the path; an item with no subtitles gives an empty list.
    return queryTexts(QStringLiteral("SELECT fileId, path FROM downloaded_subtitles WHERE fileId = :fileId"),
                      {{":fileId", fileId}}, 1);
}

void Database::updateDownloadedSubtitle(int fileId, const QString &oldPath, const QString &newPath)
{
    // Keyed by the old path too: an item with several subtitle files keeps
    // one row per file.
    exec(QStringLiteral("UPDATE downloaded_subtitles SET path = :newPath WHERE fileId = :fileId AND path = :oldPath"),
         {{":newPath", newPath}, {":fileId", fileId}, {":oldPath", oldPath}});
}

void Database::removeDownloadedSubtitles(int fileId)
{
    exec(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = :fileId"), {{":fileId", fileId}});
}

void Database::addSearchHistory(const QString &keyword)
{
    // Uses the same lookup-then-write transaction as saveLoginEmail, so the count and the insert
    // stay consistent.
    SqlTransaction tx(this);
    const bool known = queryInt(QStringLiteral("SELECT id, keyword, times, createtm FROM search_history WHERE "
                                               "keyword = :keyword "),
                                {{":keyword", keyword}}, -1)
        >= 0;
    // A repeated keyword counts up, from times 2 to 3 for example, and its timestamp is refreshed.
    if (known)
        exec(QStringLiteral("UPDATE search_history SET times = times + 1, createtm = datetime('now', 'localtime') "
                            "WHERE keyword = :keyword"),
             {{":keyword", keyword}});
    else
        exec(QStringLiteral("INSERT INTO search_history (keyword, times, createtm) VALUES (:keyword, 1, "
                            "datetime('now', 'localtime'))"),
             {{":keyword", keyword}});
    tx.commit();
}

QVector<QString> Database::searchHistoryKeywords(const QString &text)
{
    // Keywords that contain the text come back oldest first, the reverse of the e-mail order.
    return queryTexts(QStringLiteral("SELECT id, keyword, times, createtm FROM search_history WHERE keyword LIKE "
                                     ":pattern ORDER BY createtm ASC"),
                      {{":pattern", containing(text)}}, 1);
}
