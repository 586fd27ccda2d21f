#pragma once

#include <QString>

// The per-user folders every layer finds its files under. No state: callable
// from any thread, before anything else exists.

// The writable application-local data folder, with a trailing "/".
QString appDataFolder();
// Folder of per-user state files, with a trailing "/"; created when missing.
QString appStorageFolder();
