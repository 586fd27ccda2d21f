/*
 * Encrypts and decrypts short texts with one RSA key per user, which is read from or written to a
 * PEM file at keyFilePath on first use. userKey caches the key in a process-wide pointer under a
 * mutex, reads the file with readKey, and falls back to createKey when that yields nothing.
 * encrypt splits the text into 190-byte pieces and base64-encodes the joined 256-byte cipher
 * blocks. decrypt reverses this block by block with the matching OAEP context from oaepContext.
 * Both clear their output first, so a false return leaves it empty.
 */
#include "rsakeypair.h"

#include "enginelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>

namespace spindral {
namespace rsakeypair {

namespace {
constexpr char kKeyFileName[] = ".engine-rsa.pem";
constexpr int kKeyBits = 2048;
constexpr int kBlockBytes = kKeyBits / 8;
// OAEP with SHA-256 leaves 2048/8 - 2*32 - 2 bytes of text per block.
constexpr int kTextPerBlock = kBlockBytes - 2 * 32 - 2;
constexpr qint64 kMaxKeyFile = 64 * 1024;

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CtxFree
{
    void operator()(EVP_PKEY_CTX *ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
using Key = std::shared_ptr<EVP_PKEY>;

std::mutex g_mutex;
Key g_key;

Key readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reading one byte past the limit tells an oversized file apart from one of exactly 64 KiB.
    const QByteArray pem = file.read(kMaxKeyFile + 1);
    if (pem.size() > kMaxKeyFile)
        return {};
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), KeyFree());
    // A key of another type or size counts as no key, so userKey then writes a new 2048-bit key
    // over the file.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key.get()) != kKeyBits)
        return {};
    // Made by an older build or copied with loose rights: only the user reads it.
    const QByteArray local = QFile::encodeName(path);
    struct stat info;
    if (::stat(local.constData(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(local.constData(), S_IRUSR | S_IWUSR);
    return key;
}

Key createKey(const QString &path)
{
    Key key(EVP_RSA_gen(kKeyBits), KeyFree());
    if (!key)
        return {};
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside the target with mode 0600 from the start, then moved
    // over it, so the key is never readable by others, not even briefly.
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".new";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return {};
    bool written = ::write(fd, data, size_t(size)) == size;
    // The data is flushed to disk before the rename, so the renamed file holds the whole key. A
    // failed write or fsync both count as failure.
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    // On any failure the temp file is deleted and the existing key file is left untouched.
    if (!written || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return {};
    }
    return key;
}

Key userKey()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Once a key is held, later calls return it without touching the file. The shared_ptr keeps
    // the key alive for callers while they use it.
    if (g_key)
        return g_key;
    const QString path = keyFilePath();
    g_key = readKey(path);
    if (!g_key) {
        if (QFile::exists(path))
            qCWarning(lcSpindral) << "RSA key file unreadable, making a new one:" << path;
        // If creation fails, g_key stays null and the next call tries again.
        g_key = createKey(path);
        if (!g_key)
            qCWarning(lcSpindral) << "cannot store an RSA key at" << path;
    }
    return g_key;
}

std::unique_ptr<EVP_PKEY_CTX, CtxFree> oaepContext(const Key &key, bool encrypting)
{
    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    // decrypt must use the same padding and the same OAEP and MGF1 digests as encrypt, or every
    // block fails.
    const bool ok = ctx && (encrypting ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) == 1
        && EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) == 1
        && EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) == 1
        && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) == 1;
    return ok ? std::move(ctx) : nullptr;
}
} // namespace

QString keyFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/zintra");
    return folder + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

bool encrypt(const QByteArray &text, QByteArray *base64)
{
    base64->clear();
    const Key key = userKey();
    const auto ctx = key ? oaepContext(key, true) : nullptr;
    if (!ctx || text.isEmpty())
        return false;
    QByteArray cipher;
    // Example: a 400-byte text gives pieces of 190, 190 and 20 bytes, three cipher blocks of 768
    // bytes in all, and 1024 base64 characters.
    for (int from = 0; from < text.size(); from += kTextPerBlock) {
        const QByteArray block = text.mid(from, kTextPerBlock);
        unsigned char out[kBlockBytes];
        // length goes in as the buffer size and comes back as the bytes written.
        size_t length = sizeof out;
        if (EVP_PKEY_encrypt(ctx.get(), out, &length, reinterpret_cast<const unsigned char *>(block.constData()),
                             size_t(block.size()))
            != 1)
            return false;
        cipher.append(reinterpret_cast<const char *>(out), int(length));
    }
    *base64 = cipher.toBase64();
    return true;
}

bool decrypt(const QByteArray &base64, QByteArray *text)
{
    text->clear();
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // Input that is not a whole number of 256-byte blocks cannot be encrypt's output, so it is
    // refused before the key is even loaded.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % kBlockBytes != 0)
        return false;
    const Key key = userKey();
    const auto ctx = key ? oaepContext(key, false) : nullptr;
    if (!ctx)
        return false;
    QByteArray plain;
    for (int from = 0; from < decoded.decoded.size(); from += kBlockBytes) {
        unsigned char out[kBlockBytes];
        size_t length = sizeof out;
        if (EVP_PKEY_decrypt(ctx.get(), out, &length,
                             reinterpret_cast<const unsigned char *>(decoded.decoded.constData()) + from, kBlockBytes)
            != 1) {
            ERR_clear_error(); // a wrong text is no error of this thread's later work
            return false;
        }
        plain.append(reinterpret_cast<const char *>(out), int(length));
    }
    *text = plain;
    return true;
}

} // namespace rsakeypair
} // namespace spindral
