#pragma once

#include "platform/core/Bytes.h"
#include "util/content/clip/ClipClass.h"

namespace mq {

namespace vec {
class DisplayObject;
}

/// A loaded picture or clip library. Loading never runs code.
class DisplayLoader {
public:
    /// Throws when the bytes are neither a PNG file nor a library.
    explicit DisplayLoader(Ref<const Bytes> bytes, std::string url = {});

    /// A bitmap, or an instance of the library's root class.
    const Ref<vec::DisplayObject>& content() const { return _content; }
    /// Empty for a picture.
    const ClipDomain& domain() const { return _domain; }
    const std::string& url() const { return _url; }
    const Ref<const Bytes>& bytes() const { return _bytes; }

    /// Stops the content's animation. Only a root can have one: all that lies within it is pictures.
    void stopContent() const;

private:
    void readLibrary();

    Ref<const Bytes> _bytes;
    std::string _url;
    ClipDomain _domain;
    Ref<vec::DisplayObject> _content;
};

} // namespace mq
