// The four library lists on a real library: windows pushed at both edges,
// loads, search with counts, the empty page, items arriving and leaving.
#include "classic/library/nofilesyet.h"

#include "listpages.h"

#include "support/testmain.h"
#include "widgets/kitsupport.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace listpages;
using libraryfixture::Library;

class LibraryListsTest : public QObject
{
    Q_OBJECT

    Library *m_library = nullptr;

    // Emits the list's edge signal: the bottom edge pushes sScrollBarMax and the top
    // sScrollBarMin; inSearch picks the search list instead of the main one.
    static void push(LibraryListPage &page, bool bottom, bool inSearch = false)
    {
        DownloadBaseListWidget *list = inSearch ? page.searchList() : page.mainList();
        if (bottom)
            emit list->sScrollBarMax();
        else
            emit list->sScrollBarMin();
    }

private slots:
    void initTestCase()
    {
        m_library = new Library;
        kit::setFeedbackDelayScale(0.01);
    }

    void cleanupTestCase() { delete m_library; }

    void init() { Library::clear(); }

    void windowsAtBothEdges_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<bool>("sliding");
        // The All list's window of 20 grows as the bottom is pushed; the others keep a fixed size
        // and slide. Each count is a little above the window size.
        QTest::newRow("all grows from 20") << "all" << 25 << 20 << false;
        QTest::newRow("music slides 15") << "music" << 16 << 15 << true;
        QTest::newRow("video slides 15") << "video" << 17 << 15 << true;
        QTest::newRow("image slides 10") << "image" << 12 << 10 << true;
    }

    void windowsAtBothEdges()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(int, pageSize);
        QFETCH(bool, sliding);
        const KindInfo kind = info(list);
        m_library->addMany("Item", count, kind.mediaLocation, kind.format);
        auto page = make(list);
        // The first load shows the first pageSize items, numbered from 01.
        page->setLibraryItems(itemsFor(list));
        QCOMPARE(titles(*page, false), names("Item", 0, pageSize));
        QCOMPARE(numbers(*page, false).first(), QStringLiteral("01"));
        // Numbers are padded to two digits, so a window of 10 ends with "10" and one of 15 ends
        // with "15".
        QCOMPARE(numbers(*page, false).last(), QStringLiteral("%1").arg(pageSize, 2, 10, QLatin1Char('0')));

        // At the top nothing is before the first row.
        push(*page, false);
        QCOMPARE(titles(*page, false), names("Item", 0, pageSize));

        push(*page, true);
        if (sliding) {
            // A sliding window drops the top row as it takes the next one: music shows Item 1 to
            // Item 15.
            QCOMPARE(titles(*page, false), names("Item", 1, pageSize + 1));
            push(*page, false);
            // Pushing the top brings the first row back and drops the last.
            QCOMPARE(titles(*page, false), names("Item", 0, pageSize));
        } else {
            // A growing window keeps its rows and adds one: 21 rows, Item 0 to Item 20.
            QCOMPARE(titles(*page, false), names("Item", 0, pageSize + 1));
        }
        // Pushing on at the bottom brings the rest in, one row a push, then
        // nothing more.
        for (int i = 0; i < count; ++i)
            push(*page, true);
        const QStringList shown = titles(*page, false);
        QCOMPARE(shown.last(), QStringLiteral("Item %1").arg(count - 1));
        // Music ends on Item 1 to Item 15 (15 rows, last numbered "16"); All ends with all 25
        // rows.
        QCOMPARE(shown.size(), sliding ? pageSize : count);
        QCOMPARE(numbers(*page, false).last(), QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0')));
    }

    void loadReplacesTheRows()
    {
        m_library->addMany("First", 5, FILE_TYPE_VIDEO, "mp4");
        auto page = make("video");
        // The page is shown so that isVisible on the old row means something.
        page->show();
        page->setLibraryItems(itemsFor("video"));
        QCOMPARE(page->mainList()->count(), 5);
        // An old row goes from sight at once, before it is deleted.
        const QPointer<DownloadedOperateWd> oldRow = page->rowAt(false, 0);
        Library::clear();
        m_library->addMany("Second", 3, FILE_TYPE_VIDEO, "mp4");
        page->setLibraryItems(itemsFor("video"));
        QCOMPARE(titles(*page, false), names("Second", 0, 3));
        // The row must not be visible after the reload, whether it was deleted or only hidden.
        QVERIFY(oldRow.isNull() || !oldRow->isVisible());
    }

    void emptyPageFollowsTheCount_data()
    {
        QTest::addColumn<QString>("list");
        for (const char *name : {"all", "music", "video", "image"})
            QTest::newRow(name) << name;
    }

    void emptyPageFollowsTheCount()
    {
        QFETCH(QString, list);
        auto page = make(list);
        QSignalSpy counts(page.get(), &LibraryListPage::sUpdateTableWidgetCount);
        // An empty load shows the empty page, disables search and reports a count of 0.
        page->setLibraryItems({});
        QVERIFY(page->emptyPage()->isVisibleTo(page.get()));
        QVERIFY(!searchEdit(*page, list)->isEnabledTo(page.get()));
        QCOMPARE(counts.last(), QVariantList({info(list).countKind, 0}));
        // An empty library shows the plain empty page, not the downloaded hint.
        QVERIFY(!page->emptyPage()->isDownloadedHint());

        m_library->add("Only", info(list).mediaLocation, info(list).format);
        page->setLibraryItems(itemsFor(list));
        QVERIFY(!page->emptyPage()->isVisibleTo(page.get()));
        QVERIFY(searchEdit(*page, list)->isEnabledTo(page.get()));
        QCOMPARE(counts.last(), QVariantList({info(list).countKind, 1}));
    }

    void searchTitles_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        // Matching ignores case, and matches keep the list's newest-first order.
        const QStringList abc{"ABC song", "xAbCx", "abc"};
        QTest::newRow("lower case") << "video" << "abc" << abc;
        QTest::newRow("upper case") << "music" << "ABC" << abc;
        // A space matches every title that has one.
        QTest::newRow("blank") << "image" << " " << QStringList{"ABC song", "two words"};
        QTest::newRow("all list") << "all" << "Ab" << abc;
        QTest::newRow("no match") << "video" << "zzz" << QStringList{};
        // Markup and "%1" must be matched as plain text, so neither finds a title.
        QTest::newRow("markup") << "music" << "<b>bold</b>" << QStringList{};
        QTest::newRow("placeholder") << "all" << "%1" << QStringList{};
    }

    void searchTitles()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        const KindInfo kind = info(list);
        // Listed newest first: add in reverse.
        for (const QString &title : {"two words", "abc", "xAbCx", "Other", "ABC song"})
            m_library->add(title, kind.mediaLocation, kind.format);
        auto page = make(list);
        page->show();
        page->setLibraryItems(itemsFor(list));
        const QStringList before = titles(*page, false);
        // Counts are spied only from the search on, so the last one reflects the search.
        QSignalSpy counts(page.get(), &LibraryListPage::sUpdateTableWidgetCount);

        searchEdit(*page, list)->setText(text);
        QVERIFY(page->isSearching());
        QCOMPARE(titles(*page, true), matches);
        for (int i = 0; i < matches.size(); ++i)
            QCOMPARE(page->rowAt(true, i)->indexText(), QStringLiteral("0%1").arg(i + 1));
        // The count follows the matches, not the 5 items in the list.
        QCOMPARE(counts.last(), QVariantList({kind.countKind, matches.size()}));
        QVERIFY(!button(*page, list, "_clearSearchBtn")->isHidden());
        QVERIFY(button(*page, list, "_searchBtn")->isHidden());
        // Searching leaves the empty page alone, whatever the count.
        QVERIFY(!page->emptyPage()->isVisibleTo(page.get()));

        QLabel *tip = page->noMatchLabel();
        QCOMPARE(tip->isVisible(), matches.isEmpty());
        if (matches.isEmpty()) {
            QVERIFY(tip->text().startsWith("We couldn't find a match for "));
            // The no-match text is rich text, with the typed search shown in this color.
            QVERIFY(tip->text().contains("color:rgba(90, 72, 243, 1)"));
            // The text shows as typed: escaped, and no placeholder filled in.
            QVERIFY(tip->text().contains("\"" + text.toHtmlEscaped() + "\""));
            // The raw text may appear only when escaping leaves it unchanged, so "<b>bold</b>"
            // must not show as markup.
            QVERIFY(!tip->text().contains(text) || text.toHtmlEscaped() == text);
        }

        // Clearing goes back to the full list as it was.
        button(*page, list, "_clearSearchBtn")->click();
        QVERIFY(!page->isSearching());
        QVERIFY(searchEdit(*page, list)->text().isEmpty());
        // The stacked widget goes back to page 0, the full list.
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(titles(*page, false), before);
        // The count goes back to all 5 items.
        QCOMPARE(counts.last(), QVariantList({kind.countKind, 5}));
        QVERIFY(!tip->isVisible());
        QVERIFY(button(*page, list, "_clearSearchBtn")->isHidden());
    }

    void searchWindowPagesToo()
    {
        m_library->addMany("Match", 30, FILE_TYPE_VIDEO, "mp4");
        auto page = make("all");
        page->setLibraryItems(itemsFor("all"));
        // All 30 titles match, but the search list's window holds 20.
        searchEdit(*page, "all")->setText("match");
        QCOMPARE(page->searchList()->count(), 20);
        push(*page, true, true);
        // Pushing the search list's bottom edge adds one row, numbered 21.
        QCOMPARE(page->searchList()->count(), 21);
        QCOMPARE(page->rowAt(true, 20)->indexText(), QStringLiteral("21"));
        // The full list is untouched by paging the matches.
        QCOMPARE(page->mainList()->count(), 20);
    }
};

ZINTRA_TEST_MAIN(LibraryListsTest)
#include "tst_librarylists.moc"
