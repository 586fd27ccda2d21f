#pragma once

#include <QString>
#include <QStringList>

// The machine's stable identity: the systemd/D-Bus machine id (32 lower-case
// hex digits), which stands in for the disk serial numbers other systems use.
// Empty when no id file can be read.
QString machineId();
// The first non-empty trimmed content of `candidateFiles`, in order.
QString machineIdFrom(const QStringList &candidateFiles);
