#pragma once

#include <QString>

// Facts about the machine the program runs on. Caller's thread.

// The machine's identity text, read once per process: the machine id, or
// "serialnumber" when none can be read. Stands where other systems put the
// disk drives' serial numbers.
QString diskSerialNumber();

// The system's name and version for requests and analytics, such as
// "Debian GNU/Linux 12 (bookworm) x64" (" x64" on x86-64 machines); empty when
// nothing can be read.
QString windowsVersionText();
// The Windows release ("7" ... "11") an update may require. Never one here, so
// empty, which the update check takes as a supported system.
QString windowsReleaseName();

// False only when the volume holding the path's folder is known and has less
// than a tenth of its bytes available to this user. An empty path measures
// the root volume.
bool hasEnoughDiskSpace(QString path = QString());
// The rule above on byte counts: a total of 0 counts as enough.
bool isEnoughAvailableSpace(qint64 availableBytes, qint64 totalBytes);

// Adds or removes the program's autostart entry (the program started with
// "-m"); true when that worked. Removing an entry that is not there is false.
bool setAutoStartup(bool enable);
