// Subtitle cues read directly from the parser library: markup, odd timings
// and hostile files. Whole conversions run through the engine in
// tst_enginemedia.
#include "engine/subtitleconvert.h"

#include "support/testmain.h"

#include <QElapsedTimer>

using namespace spindral;

class SubtitleConvertTest : public QObject
{
    Q_OBJECT
private slots:
    void cues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("lyrics");
        // The SRT index line, the {\an8} override and the <b> and <i> tags are stripped and &amp;
        // decoded; the start time is written as [mm:ss.cc].
        QTest::newRow("markup and overrides") << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<b>Loud</b> &amp; <i>clear\n")
                                              << QByteArray("[00:01.00]Loud & clear\n");
        // Brackets that never close are kept as plain text.
        QTest::newRow("a bracket that never closes stays text") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\na < b and {\\x\n")
                                                                << QByteArray("[00:01.00]a < b and {\\x\n");
        // The first cue's hours are the largest signed 64-bit value, so it is dropped;
        // 99999:59:59.999 is 5999999 minutes and 59.999 seconds, which rounds at hundredths to
        // 6000000:00.00.
        QTest::newRow("hours past the hundred thousand are no time") << QByteArray(
            "WEBVTT\n\n9223372036854775807:00:00.000 --> 9223372036854775807:00:01.000\nlost\n\n"
            "99999:59:59.999 --> 99999:59:59.999\nlate\n")
                                                                    << QByteArray("[6000000:00.00]late\n");
        // A cue whose text is only empty markup writes no line.
        QTest::newRow("cue without text") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n<i></i>\n") << QByteArray();
        // A line holding just the arrow is no cue, so nothing is written.
        QTest::newRow("arrow without times") << QByteArray("WEBVTT\n\n-->\nx\n") << QByteArray();
    }

    void cues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, lyrics);
        QCOMPARE(cuesToLrc(parseSubtitleCues(text)), lyrics);
    }

    void longMarkupRunsStayLinear()
    {
        // A single cue line of unclosed brackets, as a hostile site may send.
        const QByteArray line = QByteArray(200000, '<') + QByteArray(200000, '{').replace("{", "{\\");
        const QByteArray text = "WEBVTT\n\n00:01.000 --> 00:02.000\n" + line + "\n";
        QElapsedTimer timer;
        timer.start();
        const QList<SubtitleCue> cues = parseSubtitleCues(text);
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(cues.size(), 1);
        // The single cue keeps the whole line as text, every unclosed bracket included.
        QCOMPARE(cues.first().lines.first().size(), line.size());
    }
};

ZINTRA_TEST_MAIN(SubtitleConvertTest)
#include "tst_subtitleconvert.moc"
