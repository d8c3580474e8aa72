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
    _queue.push(std::make_shared<const Bytes>(std::move(content)), Take::Bytes, file,
                append ? storage::WriteMode::Append : storage::WriteMode::Replace);
}

void CacheSaver::saveWithDigest(Bytes content, const storage::Path& file, const storage::Path& digestFile)
{
    // One copy of the bytes serves both writes; the queue runs them one after the other.
    const auto shared = std::make_shared<const Bytes>(std::move(content));
    _queue.push(shared, Take::Digest, digestFile, storage::WriteMode::Replace);
    _queue.push(shared, Take::Bytes, file, storage::WriteMode::Replace);
}

void CacheSaver::write(std::shared_ptr<const Bytes>& content, Take& take, storage::Path& file, storage::WriteMode& mode)
{
    // The worker touches only what it holds here: the frames never read these bytes.
    const auto writing = codec::DecodeTask::start([content, take, file, mode] {
        if (take == Take::Digest)
            storage::writeFile(file, asBytes(codec::sha256Hex(*content)), mode);
        else
            storage::writeFile(file, *content, mode);
    });
    runtime::callAfterFrames(1, {this, [this, writing, file] { awaitWrite(writing, file); }});
}

/// On the real clock a frame does not wait for the disk; on virtual time it does, so that a write takes a frame.
void CacheSaver::awaitWrite(const std::shared_ptr<codec::DecodeTask>& writing, const storage::Path& file)
{
    if (!runtime::isVirtualTime() && !writing->isDone()) {
        runtime::callAfterFrames(1, {this, [this, writing, file] { awaitWrite(writing, file); }});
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
