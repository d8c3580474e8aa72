/*
 * Turns raw bytes into displayable content while the object is being constructed. Bytes that open
 * like a zip archive become a table of classes plus an instance of the root class; other bytes are
 * decoded as a picture. Any failure throws out of the constructor, so no half-loaded object
 * remains.
 */
#include "util/content/clip/DisplayLoader.h"

#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"

namespace mq {

DisplayLoader::DisplayLoader(Ref<const Bytes> bytes, std::string url) : _bytes(std::move(bytes)), _url(std::move(url))
{
    // Zip files begin with the letters PK; empty input lacks them and so goes to the picture
    // decoder.
    if (asText(*_bytes).starts_with("PK"))
        readLibrary();
    else
        _content = create<vec::Bitmap>(create<gpu::BitmapData>(gpu::BitmapData::fromPng(*_bytes, _url)));
}

void DisplayLoader::readLibrary()
{
    const auto files = create<codec::ZipArchive>(*_bytes);
    const std::optional<Bytes> tableText = files->read("library.json");
    if (!tableText)
        throw Error("Not a clip library: " + _url);
    const Value table = parseJson(asText(*tableText));
    for (const auto& [name, definition] : table["definitions"].members())
        _domain[name] = create<ClipClass>(definition, files);

    // The root is named by its key in the same table, so this lookup has to follow the loop that
    // fills it.
    const auto root = _domain.find(table["root"].toString());
    if (root == _domain.end() || !root->second->isSprite())
        throw Error("The root of the clip library is not a sprite: " + _url);
    _content = root->second->createSprite();
}

void DisplayLoader::stopContent() const
{
    if (const Ref<vec::MovieClip> clip = _content.as<vec::MovieClip>())
        clip->stop();
}

} // namespace mq
