/*
 * Helpers for dialogs drawn over the main window: placement over its content, a translucent
 * backdrop, and a per-brand card colour.
 */
#include "classic/home/tipoverlay.h"

#include "app/brandnames.h"
#include "widgets/basedialog.h"
#include "widgets/kitsupport.h"

#include <QPainter>

namespace {
constexpr int kBackdropAlpha = 127;
} // namespace

namespace tipoverlay {

void coverMainWindow(QWidget *dialog)
{
    QWidget *window = mainWindowPointer;
    // Without a main window the dialog keeps its current place and size.
    if (!window)
        return;
    if (auto *frameWindow = qobject_cast<BaseDialog *>(window)) {
        // A BaseDialog window is covered only over its content geometry rather than its whole
        // frame.
        const QRect content = frameWindow->contentGeometry();
        dialog->move(content.topLeft());
        dialog->setFixedSize(content.size());
    } else {
        dialog->move(window->pos());
        dialog->setFixedSize(window->size());
    }
}

void paintBackdrop(QWidget *dialog)
{
    QPainter painter(dialog);
    painter.setBrush(QColor(0, 0, 0, kBackdropAlpha));
    painter.drawRect(0, 0, dialog->width(), dialog->height());
}

const char *cardColor(const QString &appName)
{
    const char *color = "#F7FBFF";
    // Sapphel matches neither of the later tests, so its colour survives them; any other brand
    // keeps the default.
    if (appName == QLatin1String(kBrandSapphel))
        color = "rgba(255, 249, 250, 1)";
    if (appName == QLatin1String(kBrandOstrell))
        color = "rgba(255, 249, 250, 1)";
    else if (appName == QLatin1String(kBrandBrenvik))
        color = "rgba(250, 249, 255, 1)";
    return color;
}

} // namespace tipoverlay
