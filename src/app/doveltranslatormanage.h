#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class LanguageNotify;
class QTranslator;

// Translation files: %1 the brand key, %2 the language code.
inline constexpr char kTranslationPathTemplate[] = ":/%1/ts/%1/%2.qm";

// Owns the program's one translator: loads the file of a language, installs
// it and asks every registered widget to retranslate. GUI thread only.
class DovelTranslatorManage : public QObject
{
    Q_OBJECT
public:
    static DovelTranslatorManage *instance();
    ~DovelTranslatorManage() override;

    // Loads and installs the language ("en" for empty text); a language
    // without a file changes nothing.
    void load(const QString &lang);
    // The code of the last successful load, exactly as it was passed.
    QString language() const { return m_language; }
    // Load the next / previous language of the cycle and return its code,
    // whether or not it loaded.
    QString next();
    QString previous();
    void releaseTranslator();

    void addListener(LanguageNotify *listener);
    void removeListener(LanguageNotify *listener);
    void notifyAll();

    static const QStringList &cycleLanguages();

private:
    DovelTranslatorManage() = default;

    QTranslator *m_translator = nullptr;
    QVector<LanguageNotify *> m_listeners;
    QString m_language;
    int m_notifyDepth = 0;
    QSet<LanguageNotify *> m_removedWhileNotifying;
};
