#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace mq {

/// For a walk over objects scattered over the heap that goes much the same way each time, as the updates of a
/// crowd's views do from one frame to the next: the walk notes the objects it reads as it comes to them, and the next
/// walk asks for the memory that the one before read a few notes ahead of its own. A walk that waits for each object
/// in turn spends more time waiting than working. Asking only hints: an address that has gone since is never read.
class ReadAhead {
public:
    /// Starts a walk; the one before becomes the guide.
    void begin()
    {
        std::swap(_reads, _readsBefore);
        _reads.clear();
        for (std::size_t i = 0; i < std::min(READS_AHEAD, _readsBefore.size()); ++i)
            fetch(_readsBefore[i]);
    }

    /// The first `bytes` of the object at `start` are about to be read.
    void note(const void* start, std::size_t bytes)
    {
        // A walk that never begins again is not followed beyond this.
        if (_reads.size() == MAX_READS)
            return;
        _reads.push_back({static_cast<const char*>(start), bytes});
        if (const std::size_t ahead = _reads.size() - 1 + READS_AHEAD; ahead < _readsBefore.size())
            fetch(_readsBefore[ahead]);
    }

private:
    /// Enough to cover the wait for memory with the work on what comes before, few enough that what comes has not
    /// been pushed out again by the time it is read.
    static constexpr std::size_t READS_AHEAD = 12;
    static constexpr std::size_t CACHE_LINE = 64;
    static constexpr std::size_t MAX_READS = 1 << 16;

    struct Read {
        const char* start;
        std::size_t bytes;
    };

    static void fetch(const Read& read)
    {
        for (std::size_t offset = 0; offset < read.bytes; offset += CACHE_LINE)
            __builtin_prefetch(read.start + offset);
    }

    std::vector<Read> _reads;
    std::vector<Read> _readsBefore;
};

} // namespace mq
