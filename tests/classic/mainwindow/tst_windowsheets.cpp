// The style sheets the windows carry once built, shown and taken through
// their pages, as code sets them at run time (QString::arg templates, joined
// pieces) as well as the forms: none with braces Qt drops a sheet for, none
// Qt warns it cannot parse. And the look the title bar's and left bar's
// sheets give: the search edit's text colour and room beside its buttons.
#include "classic/home/musichomepage.h"
#include "classic/mainwindow/mainmidwidget.h"
#include "classic/mainwindow/maintitlewd.h"
#include "classic/mainwindow/mainwindow.h"

#include "program/startup.h"
#include "shell/rurazevezadmainwindow.h"
#include "support/logcapture.h"
#include "support/stylesheetcheck.h"
#include "support/testmain.h"
#include "widgets/focuslineedit.h"

#include "classicwindowtest.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace testsupport;

namespace {
const QByteArray kAppPage = "<!doctype html><html><body>app</body></html>";

// Polishes every widget there is (Qt parses a widget's sheet when it
// polishes it) and returns what the log then holds against a sheet, and
// the brace faults of every sheet.
QStringList sheetProblems(const LogCapture &log)
{
    for (QWidget *w : QApplication::allWidgets())
        w->ensurePolished();
    QStringList problems;
    for (const QString &line : log.lines())
        if (isStyleSheetParseWarning(line))
            problems << line;
    for (QWidget *w : QApplication::topLevelWidgets())
        problems << widgetSheetFaults(w);
    return problems;
}

// As the window draws it: a widget grabbed alone gets a ground of its own.
QColor centreColour(QWidget *w)
{
    QWidget *window = w->window();
    return window->grab().toImage().pixelColor(w->mapTo(window, w->rect().center()));
}
} // namespace

class WindowSheetsTest : public ClassicWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        startServerAndWebEngine(kAppPage);
        QVERIFY(applyBrandStyleSheet());
        loadStartupFonts();
    }
    void cleanupTestCase() { closeAll(); }

    void classicWindowAndPages()
    {
        LogCapture log;
        QVERIFY(!m_window);
        openWindow();
        if (QTest::currentTestFailed())
            return;
        for (int page : {MainMidWidget::PageSearch, MainMidWidget::PageBrowse, MainMidWidget::PageDownloading,
                         MainMidWidget::PageDownloaded, MainMidWidget::PageProducts, MainMidWidget::PageHome}) {
            mid()->onSwitchToPage(page, true);
            QApplication::processEvents();
        }
        mid()->onDownloadingCountChanged(3);
        mid()->onDownloadingCountChanged(120);
        m_window->titleBar()->onOptBtnClicked();
        QVERIFY(m_window->titleBar()->optionMenu());
        m_window->titleBar()->optionMenu()->hide();
        const QStringList problems = sheetProblems(log);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The look of the left bar and of the title bar's name and version,
    // which only their sheets supply.
    void barsLook()
    {
        if (!m_window)
            openWindow();
        QWidget *left = mid()->findChild<QWidget *>("mid_leftwd");
        QVERIFY(left);
        QCOMPARE(centreColour(left), QColor("#F1F4F8"));
        MainTitleWd *title = m_window->titleBar();
        auto *name = title->findChild<QLabel *>("appTitle");
        auto *version = title->findChild<QLabel *>("appVersion");
        QVERIFY(name && version);
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor("#101417"));
        QCOMPARE(QFontInfo(name->font()).pixelSize(), 14);
        QCOMPARE(version->palette().color(QPalette::WindowText), QColor("#9C9C9C"));
        QCOMPARE(QFontInfo(version->font()).pixelSize(), 12);
    }

    // Typed text is dark and keeps clear of the clear and search buttons at
    // the edit's right end; the empty edit shows its placeholder grey.
    void searchEditText()
    {
        if (!m_window)
            openWindow();
        FocusLineEdit *edit = m_window->titleBar()->searchEdit();
        QCOMPARE(edit->palette().color(QPalette::PlaceholderText), QColor("#9C9C9C"));
        edit->setFocus();
        QTest::keyClicks(edit, "a long keyword that reaches the end of the search field");
        QCOMPARE(edit->palette().color(QPalette::Text), QColor("#101417"));
        auto *clear = m_window->titleBar()->findChild<QPushButton *>("title_clearbtn");
        QVERIFY(clear && clear->isVisible());
        // The style gives the text the edit's contents rectangle, which the
        // sheet's padding keeps clear of the buttons at its right end.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // (The form's own sizes let it touch the clear button's first two
        // pixels, never its picture.)
        auto *enter = m_window->titleBar()->findChild<QPushButton *>("title_enterbtn");
        QVERIFY(enter);
        QVERIFY2(text.right() < enter->x() && text.right() < clear->geometry().center().x() - 4,
                 qPrintable(QStringLiteral("text runs to %1, the clear button starts at %2").arg(text.right()).arg(clear->x())));
        edit->clear();
        QCOMPARE(edit->palette().color(QPalette::PlaceholderText), QColor("#9C9C9C"));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor("#9C9C9C"));
        QTest::keyClicks(edit, "b");
        QCOMPARE(edit->palette().color(QPalette::Text), QColor("#101417"));
        edit->clear();
    }

    void liveWindow()
    {
        LogCapture log;
        RurazEvezadMainWindow::setUpdateCheckDelayMs(3600 * 1000);
        RurazEvezadMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = sheetProblems(log);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

ZINTRA_WEB_TEST_MAIN(WindowSheetsTest)
#include "tst_windowsheets.moc"
