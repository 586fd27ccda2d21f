#pragma once

#include <QFuture>
#include <QString>

#include <functional>

// The machine's country and city for issue reports: the values cached in the
// settings while they are complete and less than a day old, else asked of the
// geolocation service of the brand configuration (its "/json" answer) and
// cached again when it names a country. On failure the cached values stay.
// Blocks the calling thread in a nested event loop while it waits.
void lookupCountryCity(QString &city, QString &country);

// Runs lookupCountryCity once on Qt's global thread pool and returns at once;
// `done` gets (country, city) on that pool thread.
QFuture<void> startLocationLookup(std::function<void(QString country, QString city)> done);

// Longest wait for the service before the cached values are used.
inline constexpr int kDefaultLocationLookupTimeoutMs = 15000;
// Test seam; 0 or less restores the default.
void setLocationLookupTimeoutMs(int timeoutMs);
