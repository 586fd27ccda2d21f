/*
 * Unpacks an archive with libzip in two passes. The first checks each entry's name, type and
 * stated size and collects them, refusing the whole archive on any bad one; the second writes them
 * in order below the archive's folder. Each entry is reached from a root descriptor one folder at
 * a time through openat with O_NOFOLLOW, so no component resolves through a symbolic link. Each
 * file's bytes are checked against its stated size while they are copied.
 */
#include "ziparchive.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zip.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace spindral {

namespace {
// Caps on the entry count and on the sum of stated sizes (4 GiB); entries are copied in 256 KiB
// chunks.
constexpr zip_int64_t kMaxEntries = 100000;
constexpr quint64 kMaxBytes = 4ULL * 1024 * 1024 * 1024;
constexpr int kChunk = 256 * 1024;

struct ZipCloser
{
    // zip_discard closes the read-only archive without writing anything back.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

struct Entry
{
    zip_uint64_t index = 0;
    QStringList parts; // path components below the folder
    bool directory = false;
    bool executable = false;
    quint64 size = 0;
};

// The entry's path as components, or empty when it would leave the folder.
QStringList safeParts(const QByteArray &name)
{
    // Rejects empty and absolute names; "a//./b" becomes ["a", "b"], while any ".." rejects the
    // whole name.
    if (name.isEmpty() || name.startsWith('/'))
        return {};
    QStringList parts;
    for (const QByteArray &part : name.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..")
            return {};
        // The raw name bytes are decoded with the local file name encoding.
        parts.append(QFile::decodeName(part));
    }
    return parts;
}

// Opens or creates a folder below an open folder, never through a link.
int openFolder(int parent, const QString &name)
{
    const QByteArray local = QFile::encodeName(name);
    // 0755 applies only when the folder is created; an existing folder is reused.
    if (::mkdirat(parent, local.constData(), 0755) != 0 && errno != EEXIST)
        return -1;
    // O_NOFOLLOW makes the open fail when the name is a symbolic link, so the walk never leaves
    // the tree through one.
    return ::openat(parent, local.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool extract(zip_t *archive, int root, const Entry &entry, QString *error)
{
    // Duplicated because each step closes the folder it came from, and root must stay open for
    // later entries.
    int folder = ::dup(root);
    // A folder entry opens all its components; a file entry opens all but its own name.
    const int folders = entry.directory ? entry.parts.size() : entry.parts.size() - 1;
    for (int i = 0; i < folders && folder >= 0; ++i) {
        const int next = openFolder(folder, entry.parts.at(i));
        ::close(folder);
        folder = next;
    }
    if (folder < 0) {
        *error = QStringLiteral("cannot make the folder of %1").arg(entry.parts.join(QLatin1Char('/')));
        return false;
    }
    if (entry.directory) {
        ::close(folder);
        return true;
    }
    const QByteArray name = QFile::encodeName(entry.parts.last());
    // O_NOFOLLOW refuses a link in the file's place; an existing regular file is truncated and
    // overwritten, and the mode applies only on creation.
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                            entry.executable ? 0755 : 0644);
    ::close(folder);
    if (fd < 0) {
        *error = QStringLiteral("cannot write %1").arg(entry.parts.join(QLatin1Char('/')));
        return false;
    }
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, entry.index, 0));
    bool ok = file != nullptr;
    quint64 total = 0;
    QByteArray buffer(kChunk, '\0');
    while (ok) {
        const zip_int64_t n = zip_fread(file.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n <= 0) {
            // End of data is accepted only when exactly the stated size was read; a read error or
            // a short entry fails.
            ok = n == 0 && total == entry.size;
            break;
        }
        total += quint64(n);
        // More than the directory promised: the header lies.
        if (total > entry.size) {
            ok = false;
            break;
        }
        // Loops until the whole chunk is written, retrying writes interrupted by a signal.
        for (zip_int64_t done = 0; ok && done < n;) {
            const ssize_t written = ::write(fd, buffer.constData() + done, size_t(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            done += written;
        }
    }
    // A failed close also fails the entry, since close can report delayed write errors.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        *error = QStringLiteral("cannot unpack %1").arg(entry.parts.join(QLatin1Char('/')));
    return ok;
}
} // namespace

bool unzipBesideArchive(const QString &archivePath, QString *error)
{
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        *error = QStringLiteral("not a readable zip archive (libzip error %1)").arg(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxEntries) {
        *error = QStringLiteral("too many entries");
        return false;
    }
    QList<Entry> entries;
    quint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char *rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        const QByteArray name = rawName ? QByteArray(rawName) : QByteArray();
        Entry entry;
        entry.index = index;
        entry.parts = safeParts(name);
        entry.directory = name.endsWith('/');
        // Empty parts mean an empty or unsafe name, such as "../x" or "/etc".
        if (entry.parts.isEmpty()) {
            *error = QStringLiteral("entry %1 leaves the folder").arg(QString::fromUtf8(name));
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX) {
            // Unix modes sit in the upper 16 bits of the external attributes; a type of 0, meaning
            // none recorded, is allowed.
            const mode_t mode = mode_t(attributes >> 16);
            const mode_t type = mode & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                *error = QStringLiteral("entry %1 is a link or special file").arg(QString::fromUtf8(name));
                return false;
            }
            entry.directory = entry.directory || type == S_IFDIR;
            // Any execute bit gives the file mode 0755 instead of 0644.
            entry.executable = (mode & 0111) != 0;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            *error = QStringLiteral("entry %1 is unreadable").arg(QString::fromUtf8(name));
            return false;
        }
        entry.size = stat.size;
        total += stat.size;
        // Both the single entry and the running sum are checked, so no entry can push the total
        // past the cap.
        if (stat.size > kMaxBytes || total > kMaxBytes) {
            *error = QStringLiteral("the archive unpacks to more than %1 bytes").arg(kMaxBytes);
            return false;
        }
        entries.append(entry);
    }

    // The target is the folder that holds the archive itself.
    const QString folder = QFileInfo(archivePath).absolutePath();
    const int root = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        *error = QStringLiteral("cannot open the archive's folder");
        return false;
    }
    bool ok = true;
    for (const Entry &entry : entries) {
        // Stops at the first failure; entries written before it stay on disk.
        ok = extract(archive.get(), root, entry, error);
        if (!ok)
            break;
    }
    ::close(root);
    return ok;
}

} // namespace spindral
