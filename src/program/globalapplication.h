#pragma once

#include <QApplication>

// The program's application object. With a folder named "debug" beside the
// program, F9 and F10 step through the interface languages and Ctrl+1 goes
// back to English wherever the focus is; the choice is not stored.
class GlobalApplication : public QApplication
{
public:
    GlobalApplication(int &argc, char **argv);
    ~GlobalApplication() override;

    static bool isDebugMode();

    bool notify(QObject *receiver, QEvent *event) override;
};
