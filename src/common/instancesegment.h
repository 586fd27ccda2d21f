#pragma once

#include <QString>

// The single-instance segment: one byte shared by every start of the program
// for this user, kept in a file of the user's private runtime folder, never
// in the shared temporary folder, where another user could plant its name
// and keep the program from starting or make it hang.
//
// Whoever holds the file's owner lock owns the instance. The kernel lets go
// of that lock when its process ends in any way, so a crashed or killed
// owner never keeps the next start out. The byte is read and written only
// under a second lock, waited for at most the given time.
class InstanceSegment
{
public:
    enum Error {
        NoError,
        AlreadyOwned, // create: a live process owns the key
        NotRunning,   // attach: no live owner
        Unavailable,  // no private folder, or its file cannot be used
        LockTimeout,  // the byte's lock stayed taken
        LockFailed,   // the lock call itself failed, with no holder to wait for
    };
    // Longest wait for the byte's lock: a holder that never lets go cannot
    // hang a start.
    static constexpr int kLockWaitMs = 2000;

    // An empty folder means privateFolder(), looked up here.
    explicit InstanceSegment(const QString &key, const QString &folder = QString());
    ~InstanceSegment();
    InstanceSegment(const InstanceSegment &) = delete;
    InstanceSegment &operator=(const InstanceSegment &) = delete;

    QString key() const { return m_key; }
    // The key's file; empty when there is no private folder.
    QString filePath() const;

    // Takes the owner lock; false (AlreadyOwned) while a live process has it.
    bool create();
    // Opens the key of a live owner; false (NotRunning) when there is none.
    bool attach();
    // Closes the file; an owner lets go of the instance.
    void detach();
    bool isAttached() const { return m_fd >= 0; }
    bool isOwner() const { return m_owner; }

    // Waits only while another open file holds the lock (LockTimeout when
    // it still does at the end); any other failure of the call is LockFailed
    // at once, since waiting would not mend it.
    bool lock(int timeoutMs = kLockWaitMs);
    void unlock();
    // The byte (0 when never written); call between lock and unlock.
    char byte() const;
    bool setByte(char value);

    Error error() const { return m_error; }
    QString errorString() const;
    // True the first time the lock fails with this error since it last
    // worked, so a caller that looks again and again reports it once.
    bool isNewLockFailure();

    // XDG_RUNTIME_DIR when it is a folder of this user's that nobody else may
    // enter; otherwise a 0700 folder of our own in the user's cache folder.
    // Empty when neither can be had.
    static QString privateFolder();

private:
    int openFile(bool create);

    QString m_key;
    QString m_folder;
    int m_fd = -1;
    bool m_owner = false;
    bool m_locked = false;
    Error m_error = NoError;
    int m_errno = 0;
    int m_reportedErrno = 0;
};

// The byte's values: the first instance owns the segment and writes 'c'; a
// later start writes 'o' ("show yourself") and ends; the running window
// takes the request up and writes 'c' back. The byte is only touched under
// the segment's lock.
inline constexpr char kInstanceCreated = 'c';
inline constexpr char kInstanceShowRequest = 'o';

// The owner: true when a show request is waiting; it is taken (byte back to
// 'c'). False also when the byte's lock stayed taken by another open file, so
// the byte could not be read; lockBusy then says so, and a caller that does
// not look again on its own has to try again later. A lock that fails for any
// other reason is no holder to wait for: it is warned of once, not busy.
bool takeShowRequest(InstanceSegment *segment, bool *lockBusy = nullptr);
