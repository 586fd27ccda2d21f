#pragma once

#include <QMutex>
#include <QThread>

class threadRunClass;

// A thread that runs its runner's run() once per start. The destructor stops
// it, waits for a running body without limit, then tells the runner: owners
// must make their body return before destroying it.
class Stdthread : public QThread
{
    Q_OBJECT
public:
    Stdthread();
    ~Stdthread() override;

    void setRunner(threadRunClass *runner);
    void stop();

protected:
    void run() override;

private:
    threadRunClass *m_runner = nullptr;
    bool m_stopped = false;
    QMutex m_mutex;
};
