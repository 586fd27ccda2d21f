#pragma once

#include <QObject>
#include <QPointer>

class DataManage;

// Holds the download manager's task loop between items while it lives. Made
// a child of a question, it lets the loop go on however the question ends:
// answered, closed, or destroyed with its page.
class TaskLoopHold : public QObject
{
    Q_OBJECT
public:
    TaskLoopHold(DataManage *manager, QObject *parent);
    ~TaskLoopHold() override;

    // Lets the loop go on now; later calls and the destructor do nothing.
    void release();

private:
    QPointer<DataManage> m_manager;
};
