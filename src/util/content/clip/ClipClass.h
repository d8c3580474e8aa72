#pragma once

#include "platform/core/Value.h"

#include <map>

namespace mq {

namespace audio {
class Sound;
}
namespace codec {
class ZipArchive;
}
namespace gpu {
class BitmapData;
}
namespace vec {
class Sprite;
}

/// One named definition of a clip library, from which any number of instances can be made.
///
/// A library is data only: a ZIP archive of pictures and sounds with the table "library.json".
///
///     {"root": "Logo", "definitions": {
///         "Logo":  {"kind": "sprite", "pictures": [{"file": "moon.png", "x": 4, "y": 0}]},
///         "Spark": {"kind": "clip", "pictures": [{"file": "spark1.png"}, {"file": "spark2.png"}]},
///         "Moon":  {"kind": "bitmap", "file": "moon.png"},
///         "Chime": {"kind": "sound", "file": "chime.mp3"}}}
///
/// The pictures of a "sprite" or a "button" are its children; those of a "clip" are its frames.
class ClipClass : public Object {
public:
    enum class Kind { Sprite, MovieClip, Button, BitmapData, Sound };

    /// Throws for an unknown kind.
    ClipClass(Value definition, Ref<const codec::ZipArchive> files);

    /// The class that a sprite was made from, or empty for one that is not from a library.
    static Ref<const ClipClass> of(const Ref<vec::Sprite>& instance);

    Kind kind() const { return _kind; }
    /// A movie clip is a sprite too; a button is not.
    bool isSprite() const { return _kind == Kind::Sprite || _kind == Kind::MovieClip; }

    /// Each is for its own kinds (the first also for buttons), and throws when a file is missing or damaged.
    Ref<vec::Sprite> createSprite() const;
    Ref<gpu::BitmapData> createBitmapData() const;
    Ref<audio::Sound> createSound() const;

private:
    Kind _kind;
    Value _definition;
    Ref<const codec::ZipArchive> _files;
};

/// The definitions of one library by name.
using ClipDomain = std::map<std::string, Ref<const ClipClass>, std::less<>>;

} // namespace mq
