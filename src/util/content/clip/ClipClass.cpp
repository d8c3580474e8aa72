/*
 * Makes sprites, bitmap pixels and sounds from one definition of a clip library. The definition's
 * table names the files, and their bytes are read from the shared archive anew for each instance.
 * Sprites are built as a subclass that also remembers its definition, which is how the class of an
 * instance can be found later. Errors are thrown to the caller.
 */
#include "util/content/clip/ClipClass.h"

#include "platform/audio/Sound.h"
#include "platform/codec/Zip.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "util/DataProxy.h"

namespace mq {

namespace {

constexpr std::pair<std::string_view, ClipClass::Kind> CLIP_KINDS[] = {
    {"sprite", ClipClass::Kind::Sprite},     {"clip", ClipClass::Kind::MovieClip}, {"button", ClipClass::Kind::Button},
    {"bitmap", ClipClass::Kind::BitmapData}, {"sound", ClipClass::Kind::Sound},
};

ClipClass::Kind clipKindNamed(const std::string& name)
{
    for (const auto& [kindName, kind] : CLIP_KINDS)
        if (kindName == name)
            return kind;
    throw Error("Unknown kind of definition: " + name);
}

// A second base beside the display class, so that the origin can be found without knowing which
// display class an instance has.
struct ClipOrigin {
    Ref<const ClipClass> clipClass;
};

template <class Base> struct ClipInstance final : Base, ClipOrigin {
    using Base::Base;
};

// An entry without its file ends the whole instance, since the Error passes through the create
// operations.
Bytes libraryFile(const codec::ZipArchive& files, const Value& entry)
{
    std::optional<Bytes> bytes = files.read(entry["file"].toString());
    if (!bytes)
        throw Error("The library has no file " + entry["file"].toString());
    return std::move(*bytes);
}

/// The archive has compared the entry's checksum on reading it.
Ref<gpu::BitmapData> libraryPicture(const codec::ZipArchive& files, const Value& entry)
{
    return create<gpu::BitmapData>(
        gpu::BitmapData::fromCheckedPng(libraryFile(files, entry), entry["file"].toString()));
}

std::vector<Ref<vec::DisplayObject>> placePictures(const codec::ZipArchive& files, const Value& entries)
{
    std::vector<Ref<vec::DisplayObject>> pictures;
    for (const Value& entry : entries.items()) {
        const auto picture = create<vec::Bitmap>(libraryPicture(files, entry));
        picture->setX(DataProxy(entry).getNumber("x", true));
        picture->setY(DataProxy(entry).getNumber("y", true));
        pictures.push_back(picture);
    }
    return pictures;
}

} // namespace

// The kind is read before the definition is moved from. Members are initialised in the order of
// their declaration, so _kind has to stay declared ahead of _definition.
ClipClass::ClipClass(Value definition, Ref<const codec::ZipArchive> files)
    : _kind(clipKindNamed(definition["kind"].toString())), _definition(std::move(definition)), _files(std::move(files))
{
}

Ref<const ClipClass> ClipClass::of(const Ref<vec::Sprite>& instance)
{
    // The cast succeeds only for a ClipInstance; other sprites give an empty origin.
    const Ref<ClipOrigin> origin = instance.as<ClipOrigin>();
    return origin ? origin->clipClass : nullptr;
}

Ref<vec::Sprite> ClipClass::createSprite() const
{
    const std::vector<Ref<vec::DisplayObject>> pictures = placePictures(*_files, _definition["pictures"]);
    Ref<vec::Sprite> sprite;
    if (_kind == Kind::MovieClip) {
        // A movie clip takes the pictures as its frames in the table's order, whereas the other
        // kinds add them as children, so that later pictures lie above earlier ones.
        sprite = create<ClipInstance<vec::MovieClip>>(pictures);
    } else {
        sprite = create<ClipInstance<vec::Sprite>>();
        sprite->setButtonMode(_kind == Kind::Button);
        for (const Ref<vec::DisplayObject>& picture : pictures)
            sprite->addChild(picture);
    }
    // The instance now holds its class, and through it the archive, so both outlive the library
    // object if need be.
    sprite.as<ClipOrigin>()->clipClass = this;
    return sprite;
}

Ref<gpu::BitmapData> ClipClass::createBitmapData() const
{
    return libraryPicture(*_files, _definition);
}

Ref<audio::Sound> ClipClass::createSound() const
{
    return audio::Sound::fromMp3(libraryFile(*_files, _definition), _definition["file"].toString());
}

} // namespace mq
