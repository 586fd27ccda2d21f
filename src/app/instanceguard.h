#pragma once

#include <QString>

class QSharedMemory;

// The single-instance segment: one byte of shared memory keyed by the brand
// name. The first instance creates it and writes 'c'; a later start writes
// 'o' ("show yourself") and ends; the running window takes the request up
// and writes 'c' back. The byte is only touched under the segment's lock.
inline constexpr char kInstanceCreated = 'c';
inline constexpr char kInstanceShowRequest = 'o';

// The segment key for a brand name: the name, and on this platform the user
// id, since the key file lives in the shared temporary folder and another
// user's running program must not stop this user's.
QString instanceKey(const QString &appName);

// The process's segment for the key, made on first use and never destroyed.
QSharedMemory *instanceSegment(const QString &key);

// True when this process now owns the segment (byte 'c'). A segment left by
// a crashed owner that nobody holds any more is cleared first.
bool claimInstance(QSharedMemory *segment);

// A later start: writes the show request into the running instance's
// segment. False when the segment could not be reached.
bool requestRunningInstanceShow(const QString &key);

// The owner: true when a show request is waiting; it is taken (byte back to
// 'c').
bool takeShowRequest(QSharedMemory *segment);
