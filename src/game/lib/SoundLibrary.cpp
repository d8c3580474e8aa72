#include "game/lib/SoundLibrary.h"

#include "game/lib/FileLibrary.h"
#include "game/lib/LibraryLinks.h"
#include "platform/codec/Zip.h"
#include "util/log/ILogger.h"
#include <fmt/format.h>

namespace mq::game {

void SoundLibItem::load(const DataProxy& data)
{
    id = data.getInt("id", true);
    fileId = data.getInt("file", true);
    name = data.getString("name", true);
    volume = data.getNumber("volume", true, 1);
    preloadOnBattle = data.value()["preloadOnBattle"].truthy();
    preloadOnStart = data.value()["preloadOnStart"].truthy();
}

Bytes SoundLibItem::getSoundBA() const
{
    const auto file = FileLibrary::instance()->getItem(fileId);
    const auto archive = file && LibraryLinks::content ? LibraryLinks::content->getArchive(file->fileName) : nullptr;
    if (!archive)
        return {};
    if (auto content = archive->read(name))
        return std::move(*content);

    logger().logWarning(fmt::format("Звук с именем {} в архиве с идентификатором {} не найден", name, fileId));
    return {};
}

} // namespace mq::game
