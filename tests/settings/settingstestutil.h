#pragma once

// What the settings tests share: a settings table back to its first-start
// state and the form widgets of a page by object name.
#include "account/user.h"
#include "data/database.h"
#include "data/databasekeys.h"
#include "support/children.h"

#include <QtTest>

namespace settingstest {

// Every setting unset; the database's own bookkeeping rows stay.
inline bool clearSettings()
{
    return Database::instance()->exec(QStringLiteral("DELETE FROM config WHERE param NOT IN (:a, :b)"),
                                      {{":a", QString(DbKeys::kDbVersion)}, {":b", QString(DbKeys::kCurLocationId)}});
}

// The stored text of a key, below the settings store; "<unset>" without a row.
inline QString stored(const char *key)
{
    Database *db = Database::instance();
    const QString param = QLatin1String(key);
    return db->hasConfigParam(param) ? db->getConfigValue(param) : QStringLiteral("<unset>");
}

// Signs in with a token the local server's user-info route answers; true
// once signed in.
inline bool signIn()
{
    User *user = User::instance();
    if (!user->isLogin())
        user->setToken(QStringLiteral("token-1"));
    return QTest::qWaitFor([user] { return user->isLogin(); });
}

using testsupport::part;

} // namespace settingstest
