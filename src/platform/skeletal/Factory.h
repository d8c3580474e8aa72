#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/skeletal/Armature.h"
#include "platform/skeletal/AssetFile.h"

#include <optional>

namespace mq::skeletal {

/// Turns one asset file into textures and armatures. Until the parse has completed it has none of either.
class Factory : public Object {
public:
    /// Atlas pixels per design unit, read when the atlas is built.
    double scaleForTexture = 1;
    /// Whether parseData() makes the atlas's reduced copies too, on the decoding thread, for an atlas that is known to
    /// be drawn small.
    bool makesReducedCopies = false;
    /// Called the first time that a drawing needs reduced copies of the atlas that it has not got.
    Handler<> onFirstReduced;
    /// The deepest reduced copy (RootTexture) at which the atlas's pictures are known to be drawn, 0 for none: on the
    /// pages, their copies are made only for pictures that are drawn small (SheetPages::place()).
    int levelDrawn = 0;
    /// For an atlas on the pages: called with the level each time that a drawing samples its pictures at a deeper
    /// reduced copy than before.
    Handler<int> onDrawnSmallerOnPage;
    /// The group of pages (SheetPages) that the atlas's pictures go onto, which factories of that group share, read
    /// when the atlas is built; none for an atlas of its own. Its picture is not kept then, and the pages are sent once
    /// the parses that wait have all been built.
    std::optional<std::string> pageGroup;

    /// Decodes the file and its atlas picture on a decoding thread, builds from them in a later frame (the next one on
    /// the virtual clock), then calls back. A bad file ends in the uncaught-error listeners instead, as an error that
    /// names `url`. Parses finish in the order in which they were asked for: a frame that has spent a while on them
    /// leaves the rest to the frames after it.
    void parseData(Bytes content, std::string url, const Handler<>& onComplete);

    const Ref<const SkeletonData>& skeletonData() const { return _skeleton; }
    const Ref<gpu::TextureAtlas>& getDefaultTextureAtlas() const { return _atlas; }
    /// In the order of the file.
    const std::vector<std::string>& textureNames() const { return _textureNames; }

    /// These are empty for an unknown name.
    Ref<gpu::Texture> getTexture(std::string_view name) const;
    Ref<gpu::Image> getTextureDisplay(std::string_view name) const;
    Ref<Armature> buildArmature(std::string_view name, ArmatureKind kind = ArmatureKind::Regular);

protected:
    /// Called with the file before anything is built from it.
    virtual void onUnpacked(const AssetFile&) {}
    virtual Ref<gpu::TextureAtlas> buildTextureAtlas(const AtlasData& data, const std::string& url);
    /// An empty armature for the factory to fill.
    virtual Ref<Armature> generateArmature(ArmatureKind kind);

private:
    struct Decoded {
        AssetFile file;
        gpu::BitmapData pixels;
        std::vector<gpu::BitmapData> reducedCopies;
    };

    void build(Decoded decoded, const std::string& url);
    /// Empty when the atlas has no pictures, or SheetPages::place() keeps them off the pages. One that is drawn small
    /// takes a page whole where it can (SheetPages::placeWhole()).
    Ref<gpu::TextureAtlas> buildSharedAtlas(const gpu::BitmapData& pixels, const AtlasData& data,
                                            const std::string& group) const;

    Ref<const SkeletonData> _skeleton;
    Ref<gpu::TextureAtlas> _atlas;
    std::vector<std::string> _textureNames;
    /// The atlas picture decoded ahead, for buildTextureAtlas() to take while the file is being built.
    std::optional<gpu::BitmapData> _decodedPixels;
    std::vector<gpu::BitmapData> _decodedCopies;
};

} // namespace mq::skeletal
