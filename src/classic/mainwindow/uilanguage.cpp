/*
 * Keeps the list of interface languages shipped with the program and switches the running
 * interface to one of them. Switching records the choice through the storage path, loads the
 * translations, and, when a web bridge exists, passes it the language along with an analytics
 * event.
 */
#include "classic/mainwindow/uilanguage.h"

#include "app/doveltranslatormanage.h"
#include "common/logging.h"
#include "engine/storagepath.h"
#include "web/cefbridge.h"

namespace uilanguage {

const QStringList &shippedCodes()
{
    // Built once on first use; isShipped matches codes exactly, so "zh-CN" or "EN" is not shipped.
    static const QStringList codes{
        QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"),    QStringLiteral("fr"),
        QStringLiteral("pt"), QStringLiteral("pl"), QStringLiteral("es"),    QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("zh-cn"), QStringLiteral("zh-tw"), QStringLiteral("sv"),
        QStringLiteral("nl")};
    return codes;
}

bool isShipped(const QString &code)
{
    return shippedCodes().contains(code);
}

QString apply(const QString &code)
{
    // An empty code falls back to en; apply does not check the shipped list itself.
    QString lan = code.isEmpty() ? QStringLiteral("en") : code;
    const QString stored = StoragePath::language(lan);
    // A failed write is only logged; the language still applies for this run, and the code
    // actually used is returned.
    if (stored.isEmpty())
        qCWarning(lcClassic) << "[Language] the language file could not be written; using" << lan << "for this run";
    DovelTranslatorManage::instance()->load(lan);
    if (CefBridge *bridge = CefBridge::instance()) {
        bridge->setLanguage(lan);
        bridge->sendGtagClientEvent(CLIENT_EVENT_LANGUAGE, lan);
    }
    return lan;
}

} // namespace uilanguage
