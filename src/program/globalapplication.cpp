/*
 * The application object decides debug mode once, at construction, and keeps it in a file-level
 * flag. In that mode notify intercepts key presses to switch the interface language and passes the
 * new code on to the web pages.
 */
#include "program/globalapplication.h"

#include "app/doveltranslatormanage.h"
#include "web/cefbridge.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace {
bool s_debugMode = false;
constexpr char kDebugFolder[] = "/debug/";
constexpr char kEnglish[] = "en";

void tellPages(const QString &code)
{
    // When instance() gives null, no page is told and only the native translator changes.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->setLanguage(code);
}
} // namespace

GlobalApplication::GlobalApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    const QFileInfo folder(applicationDirPath() + QLatin1String(kDebugFolder));
    // Checked once: creating or removing the folder takes effect only on the next start.
    s_debugMode = folder.exists() && folder.isDir();
}

GlobalApplication::~GlobalApplication() = default;

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    // Outside debug mode, and for every event other than a key press, the base dispatch runs
    // untouched.
    if (!s_debugMode || event->type() != QEvent::KeyPress)
        return QApplication::notify(receiver, event);
    auto *key = static_cast<QKeyEvent *>(event);
    DovelTranslatorManage *translator = DovelTranslatorManage::instance();
    switch (key->key()) {
    case Qt::Key_F9:
        tellPages(translator->previous());
        // Returning true consumes the key, so the focused widget never receives F9 or F10.
        return true;
    case Qt::Key_F10:
        tellPages(translator->next());
        return true;
    case Qt::Key_1:
        // The test is a bitwise and, so Ctrl+Shift+1 matches too. A plain 1 falls through to
        // normal dispatch.
        if (key->modifiers() & Qt::ControlModifier) {
            translator->load(QLatin1String(kEnglish));
            tellPages(QLatin1String(kEnglish));
            return true;
        }
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}
