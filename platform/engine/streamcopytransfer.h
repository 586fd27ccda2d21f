#pragma once

#include "transfertask.h"

namespace spindral {

// A DASH manifest, copied into one file by ffmpeg. Pause ends the copy and
// resume starts it again, since ffmpeg cannot continue a copy.
class StreamCopyTransfer : public TransferTask
{
public:
    StreamCopyTransfer(int id, const TransferTarget &target, int flags, int quality);

    TaskOutcome run(bool resume) override;
    QStringList files() const override { return {m_target.path}; }

private:
    TransferTarget m_target;
};

} // namespace spindral
