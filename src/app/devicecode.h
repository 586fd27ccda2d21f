#pragma once

#include <QString>

// The device code kept in the settings; computed from diskSerialNumber and
// stored when the stored one is empty or blank (returned as stored otherwise).
QString ensureDeviceCode();
