#pragma once

#include "platform/storage/Files.h"
#include "util/LimitedQueue.h"

namespace mq {

/// The one writer of cached copies. It writes a file at a time with a frame's rest between them, so that a burst of
/// downloads does not stall the game.
class CacheSaver final : public Object {
public:
    static CacheSaver& instance();

    /// The file's path and what went wrong.
    SignalAny<const std::string&, const Error&> onError;

    void save(Bytes content, const storage::Path& file, bool append = false);
    void save(std::string_view text, const storage::Path& file, bool append = false)
    {
        save(toBytes(text), file, append);
    }

    bool pause() const { return _queue.pause(); }
    void setPause(bool pause) { _queue.setPause(pause); }

private:
    void write(Bytes& content, const storage::Path& file, storage::WriteMode mode);

    LimitedQueue<Bytes, storage::Path, storage::WriteMode> _queue{1, {this, &CacheSaver::write}, 1};
};

} // namespace mq
