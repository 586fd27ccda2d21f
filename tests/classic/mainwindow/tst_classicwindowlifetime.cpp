// The classic window leaves no program-wide pointer at itself when it
// goes: a live window made before it still opens its About box over itself
// or over nothing, never over the window that is gone.
#include "classic/mainwindow/mainwindow.h"

#include "shell/aboutdialog.h"
#include "shell/rurazevezadmainwindow.h"
#include "support/modalanswer.h"
#include "support/testmain.h"

#include "classicwindowtest.h"

#include <memory>

namespace {
const QByteArray kAppPage = "<!doctype html><html><body>page</body></html>";
} // namespace

class ClassicWindowLifetimeTest : public ClassicWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startServerAndWebEngine(kAppPage);
        RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);
    }
    void cleanupTestCase() { closeAll(); }

    void liveAboutBoxOutlivesTheClassicWindow()
    {
        auto live = std::make_unique<RurazEvezadMainWindow>();
        QCOMPARE(mainWindowWidget, static_cast<QWidget *>(live.get()));
        openWindow();
        QVERIFY(m_window);
        QWidget *classic = m_window;
        QCOMPARE(mainWindowWidget, classic);
        delete m_window;
        m_window = nullptr;
        QVERIFY(mainWindowWidget != classic);

        bool shown = false;
        QWidget *parent = classic;
        whenModal<AboutDialog>(this, [&](AboutDialog *about) {
            shown = true;
            parent = about->parentWidget();
            about->reject();
        });
        live->onOpenAboutDialog();
        QVERIFY(shown);
        QVERIFY(!parent || parent == live.get());
    }
};

ZINTRA_WEB_TEST_MAIN(ClassicWindowLifetimeTest)
#include "tst_classicwindowlifetime.moc"
