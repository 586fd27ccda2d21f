#pragma once

#include <QString>

#include <functional>

class QWidget;

// Each area of the program adds its own file of pictures: a function that
// builds widgets in their main states and calls shoot() for each.
void shoot(QWidget *widget, const QString &name);
// Lets queued layout, paint and timer work happen before a picture.
void settle();

struct ShotSet
{
    ShotSet(const char *name, std::function<void()> run);
};

// Registers a set of pictures under a name; zintra_screenshots <folder> [set...]
// draws all sets, or only the named ones.
#define ZINTRA_SHOTS(name)                                    \
    static void shots_##name();                               \
    static const ShotSet s_shotSet_##name(#name, shots_##name); \
    static void shots_##name()
