#pragma once

#include <QString>

#include <initializer_list>

// Display names (appName) of the brands of this code base whose builds
// behave differently in places.
inline constexpr char kBrandBrenvik[] = "Brenvik";
inline constexpr char kBrandCulmera[] = "Culmera";
inline constexpr char kBrandDorsetta[] = "Dorsetta";
inline constexpr char kBrandFerrix[] = "Ferrix";
inline constexpr char kBrandGrastow[] = "Grastow";
inline constexpr char kBrandMorvane[] = "Morvane";
inline constexpr char kBrandOstrell[] = "Ostrell";
inline constexpr char kBrandPellyra[] = "Pellyra";
inline constexpr char kBrandSapphel[] = "Sapphel";
inline constexpr char kBrandTrellim[] = "Trellim";
inline constexpr char kBrandVostrel[] = "Vostrel";
inline constexpr char kBrandWemble[] = "Wemble";
inline constexpr char kBrandYestral[] = "Yestral";
inline constexpr char kBrandZandor[] = "Zandor";

// True when `name` is one of `brands`.
inline bool isBrandOf(const QString &name, std::initializer_list<const char *> brands)
{
    for (const char *brand : brands) {
        if (name == QLatin1String(brand))
            return true;
    }
    return false;
}
