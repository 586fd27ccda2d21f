#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// Seals settings that hold passwords and tokens with a random per-user key.
// The key lives in a file only the user can read (mode 0600), created on
// first use. Safe to call from any thread.
class SecretStore
{
public:
    // Default key file: ".settings.key" in the application-local data folder.
    explicit SecretStore(const QString &keyFile = QString());

    static QString defaultKeyFile();
    QString keyFile() const { return m_keyFile; }

    // Empty text stays empty, so an unset setting stays unset.
    QString seal(const QString &plain);
    // Text that is not sealed comes back unchanged (rows written before
    // sealing existed); sealed text that does not open with this key
    // (another key, damage) gives empty text.
    QString open(const QString &stored);
    static bool isSealed(const QString &stored);

private:
    bool ensureKey();
    bool readKeyFile();
    bool createKeyFile();

    QString m_keyFile;
    QMutex m_mutex;
    QByteArray m_cipherKey;
    QByteArray m_macKey;
    bool m_keyTried = false;
};
