#pragma once

#include "platform/storage/Files.h"
#include "util/LimitedQueue.h"

#include <memory>

namespace mq::codec {
class DecodeTask;
}

namespace mq {

/// The one writer of cached copies. It writes a file at a time, in order, with a frame's rest between them; the
/// writing and the digests are done on a worker thread, so that a burst of downloads does not stall the game.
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
    /// Writes the content's SHA-256 (in hex) to `digestFile` first, and then the content: a copy that is cut short
    /// afterwards then fails its digest, rather than passing unchecked. The saver shares the bytes, which nobody may
    /// change until they are written.
    void saveWithDigest(Ref<const Bytes> content, const storage::Path& file, const storage::Path& digestFile);

    bool pause() const { return _queue.pause(); }
    void setPause(bool pause) { _queue.setPause(pause); }

private:
    /// What a write takes from the content: the bytes themselves, or their digest.
    enum class Take { Bytes, Digest };

    void write(Ref<const Bytes>& content, Take& take, storage::Path& file, storage::WriteMode& mode);
    void awaitWrite(const std::shared_ptr<codec::DecodeTask>& writing, const Ref<const Bytes>& content,
                    const storage::Path& file);

    LimitedQueue<Ref<const Bytes>, Take, storage::Path, storage::WriteMode> _queue{1, {this, &CacheSaver::write}, 1};
};

} // namespace mq
