#include "util/content/cache/CacheSaver.h"

namespace mq {

CacheSaver& CacheSaver::instance()
{
    static const Ref<CacheSaver> saver = create<CacheSaver>();
    return *saver;
}

void CacheSaver::save(Bytes content, const storage::Path& file, bool append)
{
    _queue.push(std::move(content), file, append ? storage::WriteMode::Append : storage::WriteMode::Replace);
}

void CacheSaver::write(Bytes& content, const storage::Path& file, storage::WriteMode mode)
{
    storage::writeFileAsync(file, std::move(content), mode, {this, [this, file](storage::FileResult& result) {
                                                                 _queue.onItemComplete();
                                                                 if (result.error)
                                                                     onError.send(file.string(), *result.error);
                                                             }});
}

} // namespace mq
