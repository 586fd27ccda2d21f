#include "common/desktoputils.h"

#include "common/logging.h"
#include "os/showinfilemanager.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool isAllowedLinkScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}
} // namespace

bool openUrl(QString url)
{
    const QUrl link(url, QUrl::TolerantMode);
    if (!link.isValid() || !isAllowedLinkScheme(link.scheme())) {
        qCWarning(lcCommon) << "Refusing to open a link with scheme" << link.scheme();
        return false;
    }
    return QDesktopServices::openUrl(link);
}

bool openBlankPage()
{
    // The one address outside the filter: fixed text, no outside input, and
    // the page it opens is empty.
    return QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
}

void openFolderInExplorer(QString folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void openLocalFile(QString path)
{
    // fromLocalFile keeps "#", "?" and "%" as part of the name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void showFileInExplorer(QString path)
{
    showInFileManager(path);
}
