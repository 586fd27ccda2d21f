#include "app/doveltranslatormanage.h"

#include "app/brandconfig.h"
#include "app/languagenotify.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
constexpr char kEnglish[] = "en";
}

DovelTranslatorManage *DovelTranslatorManage::instance()
{
    static DovelTranslatorManage *manager = new DovelTranslatorManage;
    return manager;
}

DovelTranslatorManage::~DovelTranslatorManage()
{
    releaseTranslator();
}

const QStringList &DovelTranslatorManage::cycleLanguages()
{
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"),
                                       QStringLiteral("fr"), QStringLiteral("pt"), QStringLiteral("pl"),
                                       QStringLiteral("sv"), QStringLiteral("es"), QStringLiteral("nl"),
                                       QStringLiteral("ja")};
    return languages;
}

void DovelTranslatorManage::load(const QString &lang)
{
    const QString code = lang.isEmpty() ? QString::fromLatin1(kEnglish) : lang;
    const QString path = QString::fromLatin1(kTranslationPathTemplate).arg(QLatin1String(kBrandKey), code);
    // Loading empties a translator first, so a missing file would leave the
    // interface untranslated under the old language: load into a new one and
    // swap only when it worked.
    auto *candidate = new QTranslator(this);
    if (!candidate->load(path, QString(), QString(), QString())) {
        delete candidate;
        return;
    }
    releaseTranslator();
    m_translator = candidate;
    QCoreApplication::installTranslator(m_translator);
    m_language = lang;
    notifyAll();
}

QString DovelTranslatorManage::next()
{
    const QStringList &cycle = cycleLanguages();
    const int index = cycle.indexOf(m_language);
    const QString code = cycle.at((index + 1) % cycle.size());
    load(code);
    return code;
}

QString DovelTranslatorManage::previous()
{
    const QStringList &cycle = cycleLanguages();
    const int index = cycle.indexOf(m_language);
    const QString code = index <= 0 ? cycle.last() : cycle.at(index - 1);
    load(code);
    return code;
}

void DovelTranslatorManage::releaseTranslator()
{
    // Deleting a translator also removes it from the application.
    delete m_translator;
    m_translator = nullptr;
}

void DovelTranslatorManage::addListener(LanguageNotify *listener)
{
    m_listeners.append(listener);
}

void DovelTranslatorManage::removeListener(LanguageNotify *listener)
{
    if (m_listeners.removeOne(listener) && m_notifyDepth > 0)
        m_removedWhileNotifying.insert(listener);
}

void DovelTranslatorManage::notifyAll()
{
    // A retranslate may create or destroy widgets: walk a copy and skip the
    // ones removed meanwhile (by pointer seen removed, since a new widget may
    // reuse a destroyed one's address). New widgets wait for the next pass.
    const QVector<LanguageNotify *> listeners = m_listeners;
    ++m_notifyDepth;
    for (LanguageNotify *listener : listeners) {
        if (!m_removedWhileNotifying.contains(listener))
            listener->retranslate();
    }
    if (--m_notifyDepth == 0)
        m_removedWhileNotifying.clear();
}
