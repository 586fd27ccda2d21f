#pragma once

#include "common/instancesegment.h"

#include <QString>

// The single-instance segment, keyed by the brand name: the first instance
// owns it, a later start asks it to show itself and ends (the byte's values
// and the owner's side are in common/instancesegment.h).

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
