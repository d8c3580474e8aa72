#pragma once

#include "frameworks/gpu/ITextureProvider.h"
#include "frameworks/gpu/Slice9Image.h"
#include "frameworks/skeletal/IAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"

#include <map>

namespace mq::display {

class ITextureManager;
class TBArmatureFactory;

struct AssetLibraryBitmapFontDefinition final {
    std::string fontName;
    /// The glyphs' picture in the library's atlas.
    std::string fontImageName;
    Bytes fontXMLDefinition;
};

/// One downloaded asset file, and the source of everything drawn from it once it has been parsed.
class ExternalAssetLibrary : public Object, public IAssetLibrary, public ITextureProvider {
public:
    /// Set by the loader; names the file in errors.
    std::string url;
    Signal onParseCompleteSignal;

    /// For an atlas that the game draws small on every device: its reduced copies are made with its decoding from the
    /// first start on, before this device has drawn it small. Call it before the library is parsed.
    static void expectDrawnSmall(const std::string& url);
    /// For a library whose pictures are drawn among those of other such libraries, as a battle's units are: they go
    /// onto pages that the libraries of `group` share, so that a crowd of them takes one draw call. Those that are
    /// drawn small, as expected (expectDrawnSmall()) or as this device has drawn them, share the group's pages that
    /// hold reduced copies; one that this device has drawn at a quarter of its size or less keeps an atlas of its own
    /// if a page could not show it so as its atlas would. The first group named for a library holds. Call it before
    /// the library is parsed.
    static void shareSheetPages(const std::string& url, const std::string& group);
    /// The group named for it, if any.
    static std::optional<std::string> sheetPagesOf(const std::string& url);
    /// For a library that the game may never show, or shows long after the start: its atlas picture stays packed, as
    /// the file holds it, until one of its pictures is asked for or decodeAhead() is called, and is decoded then
    /// (skeletal::Factory::decodesWhenAskedFor). Not for one drawn small or sharing pages. Call it before the
    /// library is parsed.
    static void decodeWhenAskedFor(const std::string& url);

    explicit ExternalAssetLibrary(Bytes content, std::optional<std::string> name = {});
    ~ExternalAssetLibrary() override;

    /// Parses, once, in a later frame. Then it registers with `registerAt`, calls `onDone` and sends the signal.
    /// A scale in the file replaces `scaleForTexture`. A bad file ends in the uncaught-error listeners.
    void parseData(const Handler<>& onDone = {}, double scaleForTexture = 1, Ref<ITextureManager> registerAt = nullptr);
    bool isParsed() const { return _isParsed; }
    /// Begins decoding an atlas picture left packed, for a screen that may show it soon, so that its first frame need
    /// not wait for it.
    void decodeAhead() const;
    /// Whether its pictures have left the pages that it shares (skeletal::Factory::takePicturesOffPages()).
    bool isOffSheetPages() const;
    /// Places its pictures onto its pages again, in turn with the parses that wait, then calls back; at once when
    /// they are not off them (skeletal::Factory::placeOnPagesAgain()).
    void placeOnSheetPagesAgain(const Handler<>& onPlaced);

    /// The name given, or else the URL.
    std::string name() const override { return _name && !_name->empty() ? *_name : url; }
    /// Throws before the parse has completed.
    const skeletal::SkeletonData& getSkeletonData() const;

    /// Throws for an unknown picture; `atlas` only appears in that error.
    Ref<gpu::Texture> createTexture(const std::string& name, const std::optional<std::string>& atlas = {}) const;
    Ref<gpu::Texture> getTexture(const std::string& name) override { return createTexture(name); }
    std::vector<std::string> getNames(std::string_view prefix = {},
                                      std::vector<std::string> result = {}) const override;
    bool hasImage(const std::string& name) const override;
    Ref<gpu::Image> createImage(const std::string& name) override;

    /// These are empty for an unknown armature.
    Ref<TBArmature> createArmature(const std::string& name);
    Ref<TBFastArmature> createFastArmature(const std::string& name);
    Ref<gpu::Sprite> createSprite(const std::string& name) override;
    Ref<StarMC> createStarMC(const std::string& name) override;

    /// Takes the four grid lines, and replaces an earlier definition of that picture.
    void addSlice9Image(const std::string& name, int left, int right, int top, int bottom, bool mirrorRight = false,
                        bool mirrorBottom = false);
    Ref<Slice9Image> createSlice9Image(const std::string& name) override;

    void addBitmapFont(std::string fontName, std::string fontImageName, Bytes fontXMLDefinition);
    /// Throws for a font that was not added.
    void registerBitmapFont(const std::string& fontName) override;
    void unregisterBitmapFont(const std::string& fontName) override;

protected:
    Bytes _content;

private:
    void completeParse(const Handler<>& onDone, const Ref<ITextureManager>& registerAt);

    Ref<TBArmatureFactory> _factory;
    std::vector<AssetLibraryBitmapFontDefinition> _bitmapFontDefinitions;
    std::map<std::string, Slice9ImageDefinition> _slice9ImageDefinitions;
    std::optional<std::string> _name;
    bool _isParsed = false;
};

} // namespace mq::display
