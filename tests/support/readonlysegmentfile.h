#pragma once

class InstanceSegment;

// Puts a read-only open file of a segment's key file in place of the one the
// segment holds, so that its locks fail (EBADF) as on a descriptor without
// the rights they need, while its own open file lives on behind it and with
// it the owner's lock. Put back when this goes. Make it while the segment
// is the only holder of its file in this process.
class ReadOnlySegmentFile
{
public:
    explicit ReadOnlySegmentFile(const InstanceSegment &segment);
    ~ReadOnlySegmentFile();
    bool isValid() const { return m_saved >= 0; }

    ReadOnlySegmentFile(const ReadOnlySegmentFile &) = delete;
    ReadOnlySegmentFile &operator=(const ReadOnlySegmentFile &) = delete;

private:
    int m_fd = -1;
    int m_saved = -1;
};
