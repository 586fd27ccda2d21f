#pragma once

#include <QString>

class InstanceSegment;

// The single-instance segment: one byte keyed by the brand name. The first
// instance owns it and writes 'c'; a later start writes 'o' ("show
// yourself") and ends; the running window takes the request up and writes
// 'c' back. The byte is only touched under the segment's lock.
inline constexpr char kInstanceCreated = 'c';
inline constexpr char kInstanceShowRequest = 'o';

// The segment key for a brand name: the name and the user id.
QString instanceKey(const QString &appName);

// The process's segment for the key, made on first use and never destroyed.
// It lives in the user's private runtime folder (InstanceSegment).
InstanceSegment *instanceSegment(const QString &key);

// True when this process may run: it now owns the segment (byte 'c'), or no
// private folder could hold the key, in which case it runs without the
// guard rather than not at all. False while another live instance owns it;
// a dead owner's key is taken over.
bool claimInstance(InstanceSegment *segment);

// A later start: writes the show request into the running instance's
// segment. False when no instance runs or its lock stayed taken.
bool requestRunningInstanceShow(const QString &key);

// The owner: true when a show request is waiting; it is taken (byte back to
// 'c').
bool takeShowRequest(InstanceSegment *segment);
