#include "data/rowchangereport.h"

RowChangeReport::RowChangeReport(QObject &receiver, std::function<void(bool written)> done)
{
    connect(this, &RowChangeReport::outcome, &receiver, std::move(done), Qt::QueuedConnection);
    // It only sends, and it goes with its change on whichever thread makes
    // or drops that; no thread's events concern it.
    moveToThread(nullptr);
}

RowChangeReport::~RowChangeReport()
{
    if (!m_sent)
        emit outcome(false);
}

void RowChangeReport::send(bool written)
{
    m_sent = true;
    emit outcome(written);
}
