/*
 * Registers Qt font substitutions: each family in kLatinFamilies falls back to Open Sans then
 * DejaVu Sans, and each in kChineseFamilies to Noto Sans CJK SC then DejaVu Sans.
 */
#include "app/fontfallbacks.h"

#include <QFont>

namespace {
const char *const kLatinFamilies[] = {"Poppins", "Open Sans", "Open Sans Semibold", "Open Sans Light",
                                      "Arial",   "Segoe UI"};
const char *const kChineseFamilies[] = {"Microsoft YaHei", "PingFangSC-Regular"};

void substitute(const char *family, const QStringList &substitutes)
{
    QStringList list = substitutes;
    // Drops the family from its own list, so Open Sans gets only DejaVu Sans and never names
    // itself.
    list.removeAll(QLatin1String(family));
    QFont::insertSubstitutions(QString::fromLatin1(family), list);
}
} // namespace

void installFontFallbacks()
{
    const QStringList latin{QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList chinese{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    for (const char *family : kLatinFamilies)
        substitute(family, latin);
    for (const char *family : kChineseFamilies)
        substitute(family, chinese);
}
