#include "util/content/cache/CacheSaver.h"

#include "platform/codec/DecodeTask.h"
#include "platform/codec/Digest.h"

namespace mq {

CacheSaver& CacheSaver::instance()
{
    static const Ref<CacheSaver> saver = create<CacheSaver>();
    return *saver;
}

void CacheSaver::save(Bytes content, const storage::Path& file, bool append)
{
    _queue.push(create<Bytes>(std::move(content)), Take::Bytes, file,
                append ? storage::WriteMode::Append : storage::WriteMode::Replace);
}

void CacheSaver::saveWithDigest(Ref<const Bytes> content, const storage::Path& file, const storage::Path& digestFile)
{
    // One copy of the bytes serves both writes; the queue runs them one after the other.
    _queue.push(content, Take::Digest, digestFile, storage::WriteMode::Replace);
    _queue.push(std::move(content), Take::Bytes, file, storage::WriteMode::Replace);
}

void CacheSaver::write(Ref<const Bytes>& content, Take& take, storage::Path& file, storage::WriteMode& mode)
{
    // The worker reads the bytes through a plain pointer: a Ref is counted by the frames' thread alone, and the frames
    // hold this one, and never change what it holds, until the write is done.
    const Bytes* const bytes = content.get();
    const auto writing = codec::DecodeTask::start([bytes, take, file, mode] {
        if (take == Take::Digest)
            storage::writeFile(file, asBytes(codec::sha256Hex(*bytes)), mode);
        else
            storage::writeFile(file, *bytes, mode);
    });
    runtime::callAfterFrames(1, {this, [this, writing, content, file] { awaitWrite(writing, content, file); }});
}

/// On the real clock a frame does not wait for the disk; on virtual time it does, so that a write takes a frame.
void CacheSaver::awaitWrite(const std::shared_ptr<codec::DecodeTask>& writing, const Ref<const Bytes>& content,
                            const storage::Path& file)
{
    if (!runtime::isVirtualTime() && !writing->isDone()) {
        runtime::callAfterFrames(1, {this, [this, writing, content, file] { awaitWrite(writing, content, file); }});
        return;
    }
    std::optional<storage::FileError> failure;
    try {
        writing->finish();
    } catch (const storage::FileError& error) {
        failure = error;
    }
    _queue.onItemComplete();
    if (failure)
        onError.send(file.string(), *failure);
}

} // namespace mq
