#pragma once

#include <QString>

class QPainter;
class QWidget;

// What the tips dialogs over the main window share.
namespace tipoverlay {
// Lays the dialog over the main window's content frame, once: it does not
// follow later moves.
void coverMainWindow(QWidget *dialog);
// The half-transparent black backdrop under the card.
void paintBackdrop(QWidget *dialog);
// The card colour for a brand display name.
const char *cardColor(const QString &appName);
} // namespace tipoverlay
