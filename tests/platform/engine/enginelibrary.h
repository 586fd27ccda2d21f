#pragma once

#include "engine/spindralutilexports.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

// One callback as a test saw it.
struct EngineEvent
{
    enum Type { Progress, Begin, Done, State, Parse, Remote, Search, Associate, History, Perform, ConvertProgress,
                Lyrics, Mp3, LoginInfo };
    Type type = Progress;
    int id = 0;
    int code = 0;        // begin code, state, http code, thread index, progress percent
    qint64 total = 0;
    qint64 block = 0;
    qint64 done = 0;
    int speed = 0;
    QByteArray text;
    bool onCallingThread = false;
};

// The real engine library, loaded the way the program loads it: by absolute
// path from the program folder, every export resolved by its exact name.
// Callbacks are recorded for assertions.
class EngineLibrary : public SpindralExports
{
public:
    enum class Build {
        Installed, // libspindralutil.so, as the program loads it
        Test       // libspindralutil_test.so: its waits and bounds come from the environment
    };
    bool load(Build build = Build::Installed);
    QString errorString() const { return m_library.errorString(); }

    // Recorded callbacks.
    static QList<EngineEvent> events();
    static QList<EngineEvent> events(int id);
    static QList<EngineEvent> events(int id, EngineEvent::Type type);
    static void clearEvents();
    // Spins the event loop until a matching event was recorded.
    static bool waitFor(const std::function<bool(const EngineEvent &)> &match, int timeoutMs = 20000);
    static bool waitFor(int id, EngineEvent::Type type, int timeoutMs = 20000);
    static EngineEvent first(int id, EngineEvent::Type type);

private:
    QLibrary m_library;
};

// Bytes that compress badly and differ by seed, for transfer checks.
QByteArray randomBytes(int size, quint32 seed);

// Sets the engine's choice of yt-dlp while it lives ("none": as if it were
// not installed), so a test runs the same whether yt-dlp is there or not.
class YtDlpChoice
{
public:
    explicit YtDlpChoice(const QByteArray &value) { qputenv("SPINDRAL_YTDLP", value); }
    ~YtDlpChoice() { qunsetenv("SPINDRAL_YTDLP"); }
    YtDlpChoice(const YtDlpChoice &) = delete;
    YtDlpChoice &operator=(const YtDlpChoice &) = delete;
};
