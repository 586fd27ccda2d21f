#pragma once

#include <QObject>

#include <functional>

// Carries the outcome of a library change queued behind its row's insert
// from the thread that makes it to the receiver's thread. A change
// dropped with its row never ran, and the report then says it failed.
// Through a queued connection, so a receiver gone meanwhile is not called.
class RowChangeReport : public QObject
{
    Q_OBJECT
public:
    RowChangeReport(QObject &receiver, std::function<void(bool written)> done);
    ~RowChangeReport() override;
    void send(bool written);

signals:
    void outcome(bool written);

private:
    bool m_sent = false;
};
