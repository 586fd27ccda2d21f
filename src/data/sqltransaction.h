#pragma once

class Database;

// A write transaction on the calling thread's library connection. It begins
// with an immediate lock (so a reader turned writer never meets a busy
// snapshot), nests inside an open one, and rolls back unless committed.
class SqlTransaction
{
public:
    explicit SqlTransaction(Database *db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();

private:
    Database *m_db;
    bool m_active;
};
