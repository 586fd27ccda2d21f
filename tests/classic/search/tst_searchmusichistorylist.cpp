/*
 * Tests the keyword-history dropdown. It checks how many rows a fill shows, how tall the dropdown
 * becomes, whether its title and close buttons show, what a click or a close emits and erases from
 * the engine, and how Clear erases the engine's history. engineHistory and seedEngine read and
 * reset the engine's stored keywords through its asynchronous callback, so each test starts from a
 * known history. The row helpers reach each item widget through the list's inner QListWidget.
 */
#include "classic/search/searchmusichistorylist.h"
#include "classic/search/searchmusichistorylistitem.h"
#include "engine/spindralutil.h"
#include "engine/storagepath.h"

#include "support/queuedsignalspy.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Returns the widget placed on list row index, cast to the history item type. qobject_cast gives
// null for any other widget, and rowTexts relies on every row carrying one.
SearchMusicHistoryListItem *row(SearchMusicHistoryList &list, int index)
{
    return qobject_cast<SearchMusicHistoryListItem *>(list.listWidget()->itemWidget(list.listWidget()->item(index)));
}

// Row texts in list order, compared against the texts handed to setHistory.
QStringList rowTexts(SearchMusicHistoryList &list)
{
    QStringList texts;
    for (int i = 0; i < list.listWidget()->count(); ++i)
        texts << row(list, i)->text();
    return texts;
}
}

class TestSearchMusicHistoryList : public QObject
{
    Q_OBJECT

    // The engine's own keyword history, read back through its callback.
    QStringList engineHistory()
    {
        // The spy is attached before associateHistory is called, so an answer emitted during the
        // call is still recorded.
        Spindralutil *engine = Spindralutil::instance();
        QueuedSignalSpy spy(engine, &Spindralutil::sAssociateHistory);
        engine->associateHistory();
        // On a 10 s timeout a one-entry list comes back, so comparing it with an expected history
        // fails instead of matching an empty one.
        if (!spy.wait(10000))
            return {"no answer"};
        QStringList texts;
        // The answer's second argument is a JSON array in text form. toString gives an empty
        // string for any non-string entry.
        for (const QJsonValue &value : QJsonDocument::fromJson(spy.at(0).at(1).toString().toUtf8()).array())
            texts << value.toString();
        return texts;
    }

    // Erases every keyword the engine reports, then saves the given texts in order, so the test
    // starts from exactly that history.
    void seedEngine(const QStringList &texts)
    {
        for (const QString &text : engineHistory())
            Spindralutil::instance()->eraseAssociateHistory(text);
        for (const QString &text : texts)
            Spindralutil::instance()->saveAssociateHistory(text);
    }

private slots:
    void initTestCase() { QVERIFY(Spindralutil::instance()->isLoaded()); }

    void filling_data()
    {
        // Columns: whether the fill is history (title and close buttons) or suggestions, how many
        // texts are given, how many rows must show, and the expected height.
        QTest::addColumn<bool>("history");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // Nine texts fill only six rows, and the height is 6 * 26 + 53 = 209. Three history rows
        // give 3 * 26 + 53 = 131; one suggestion row without a title gives 50.
        QTest::newRow("nine recent searches") << true << 9 << 6 << 6 * 26 + 53;
        QTest::newRow("one suggestion") << false << 1 << 1 << 50;
        QTest::newRow("three recent") << true << 3 << 3 << 3 * 26 + 53;
    }

    void filling()
    {
        QFETCH(bool, history);
        QFETCH(int, texts);
        QFETCH(int, rows);
        QFETCH(int, height);
        // A child of its owner, as under a search box.
        QWidget owner;
        owner.resize(700, 500);
        // Allocated on the heap and parented to owner, which deletes it when the test returns.
        auto &list = *new SearchMusicHistoryList(&owner);
        // setHistory replaces the height 219 set here; x, y and width must survive unchanged.
        list.setGeometry(40, 60, 460, 219);
        owner.show();
        QStringList given;
        for (int i = 0; i < texts; ++i)
            given << QString("text %1").arg(i);
        list.setHistory(history, given);
        // Only the first rows texts show, in the given order; texts past the sixth are dropped.
        QCOMPARE(rowTexts(list), given.mid(0, rows));
        QCOMPARE(list.geometry(), QRect(40, 60, 460, height));
        QCOMPARE(list.isTitleShown(), history);
        QCOMPARE(row(list, 0)->isCloseVisible(), history);
        QCOMPARE(list.focusPolicy(), Qt::NoFocus);
    }

    void emptyListKeepsSizeAndVisibility()
    {
        QWidget owner;
        auto &list = *new SearchMusicHistoryList(&owner);
        list.setGeometry(0, 0, 460, 120);
        list.hide();
        // The two-row history fill sets the height to 2 * 26 + 53 = 105. The empty fill after it
        // must empty and hide the inner list while keeping that height and the hidden state.
        list.setHistory(true, {"a", "b"});
        list.setHistory(false, {});
        QVERIFY(list.listWidget()->isHidden());
        QCOMPARE(list.listWidget()->count(), 0);
        QCOMPARE(list.height(), 2 * 26 + 53);
        QVERIFY(list.isHidden());
    }

    void clickAndCloseCarryTheFullText()
    {
        const QString longText = QString("a very long search text ").repeated(12).trimmed();
        seedEngine({"first", longText, "third"});
        QWidget owner;
        owner.resize(700, 500);
        auto &list = *new SearchMusicHistoryList(&owner);
        list.setGeometry(0, 0, 300, 200);
        owner.show();
        list.setHistory(true, {"first", longText, "third"});
        // Elision can come only after layout, hence the retry. The middle row's shown text must be
        // cut and end in a horizontal ellipsis.
        QTRY_VERIFY(row(list, 1)->shownText() != longText);
        QVERIFY(row(list, 1)->shownText().endsWith(QChar(0x2026)));

        QSignalSpy search(&list, &SearchMusicHistoryList::sSearchText);
        // The click lands inside the row's item button. The signal must carry the full text, not
        // the shortened one, and the dropdown stays open.
        QTest::mouseClick(row(list, 1)->findChild<QPushButton *>("itemBtn"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(30, 10));
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.at(0).at(0).toString(), longText);
        QVERIFY(list.isVisible());

        QSignalSpy killed(&list, &SearchMusicHistoryList::sKillSearchText);
        const int before = list.height();
        // Closing the row emits its full text, removes it, and shrinks the list by one 26-pixel
        // row. It erases only that keyword from the engine.
        QTest::mouseClick(row(list, 1)->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        QCOMPARE(killed.count(), 1);
        QCOMPARE(killed.at(0).at(0).toString(), longText);
        QCOMPARE(list.height(), before - 26);
        QCOMPARE(rowTexts(list), QStringList({"first", "third"}));
        QVERIFY(!engineHistory().contains(longText));
        QVERIFY(engineHistory().contains("first"));

        // After the first close, row 0 is "first" and then "third". Removing both empties the
        // list, which hides the dropdown and leaves the engine with no history.
        QTest::mouseClick(row(list, 0)->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        QTest::mouseClick(row(list, 0)->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        QCOMPARE(killed.count(), 3);
        QVERIFY(list.isHidden());
        QCOMPARE(engineHistory(), QStringList());
    }

    // Clear erases from the engine what the dropdown was last filled with.
    void clearErasesWhatWasShown()
    {
        seedEngine({"keep me", "one", "two"});
        SearchMusicHistoryList list;
        list.show();
        // The duplicate "one" is kept: the history file this fill writes holds three entries.
        list.setHistory(true, {"one", "two", "one"});
        const QJsonArray written =
            QJsonDocument::fromJson(testsupport::readFile(StoragePath::historyFile())).array();
        QCOMPARE(written.size(), 3);
        // Suggestions are not the history: the file stays as it was.
        list.setHistory(false, {"suggested"});
        QCOMPARE(QJsonDocument::fromJson(testsupport::readFile(StoragePath::historyFile())).array(), written);

        // Clear erases the texts of the last history fill, not of the suggestion fill after it.
        // "one" and "two" go, while "keep me", never given to the list, stays.
        list.onClearBtnClicked();
        QVERIFY(list.isHidden());
        QCOMPARE(engineHistory(), QStringList({"keep me"}));
    }

    // The engine keeps far more searches than the six rows show; Clear
    // takes them all, so no older ones come up after it.
    void clearErasesTheRowsNotShownToo()
    {
        QStringList searched;
        for (int i = 0; i < 9; ++i)
            searched << QString("search %1").arg(i);
        seedEngine(searched);
        // The list is filled with the engine's own nine entries, of which six show as rows.
        const QStringList history = engineHistory();
        QCOMPARE(history.size(), 9);
        SearchMusicHistoryList list;
        list.show();
        list.setHistory(true, history);
        QCOMPARE(rowTexts(list), history.mid(0, 6));
        list.onClearBtnClicked();
        QVERIFY(list.isHidden());
        QCOMPARE(engineHistory(), QStringList());
    }

    void clearWithoutUsableFileOnlyHides_data()
    {
        // content is written to the history file only when present is true. "missing" leaves no
        // file at all, while "empty" writes a zero-byte one.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not json") << QByteArray("[\"keep me\"") << true;
        QTest::newRow("object") << QByteArray("{\"a\":\"keep me\"}") << true;
        QTest::newRow("blank entries erase nothing") << QByteArray("[\"\", 7, \"  \"]") << true;
        // A well-formed array whose second string alone is 1100 * 1024 bytes long.
        QTest::newRow("too large") << (QByteArray("[\"keep me\",\"") + QByteArray(1100 * 1024, 'x') + "\"]") << true;
    }

    void clearWithoutUsableFileOnlyHides()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        seedEngine({"keep me"});
        // The file is removed and its folder recreated, so writeFile creates the file afresh for
        // each row.
        QFile::remove(StoragePath::historyFile());
        QDir().mkpath(QFileInfo(StoragePath::historyFile()).absolutePath());
        if (present)
            QVERIFY(testsupport::writeFile(StoragePath::historyFile(), content));
        // The list is never filled here. For each file content, Clear must hide the list and leave
        // the engine's "keep me" untouched.
        SearchMusicHistoryList list;
        list.show();
        list.onClearBtnClicked();
        QVERIFY(list.isHidden());
        QCOMPARE(engineHistory(), QStringList({"keep me"}));
    }
};

ZINTRA_TEST_MAIN(TestSearchMusicHistoryList)
#include "tst_searchmusichistorylist.moc"
