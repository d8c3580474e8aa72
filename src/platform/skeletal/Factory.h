#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/skeletal/Armature.h"
#include "platform/skeletal/AssetFile.h"

#include <memory>
#include <optional>
#include <span>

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
    /// when the atlas is built; none for an atlas of its own. Its picture is kept then only as its file holds it,
    /// packed, for its pictures to come back from once they have left the pages (takePicturesOffPages()), and the
    /// pages are sent once the parses that wait have all been built.
    std::optional<std::string> pageGroup;
    /// Whether parseData() leaves the atlas picture packed, as it is in the file, for an atlas of its own that may
    /// never be shown: it is decoded on a decoding thread once the factory first hands out one of its pictures, or
    /// decodeAhead() asks, and sent in a frame with time to spare once decoded. A frame that draws it before then
    /// waits for it. Not for an atlas that makes its reduced copies as it is decoded, or shares pages.
    bool decodesWhenAskedFor = false;

    /// Decodes the file and its atlas picture on a decoding thread, builds from them in a later frame (the next one on
    /// the virtual clock), then calls back. A bad file ends in the uncaught-error listeners instead, as an error that
    /// names `url`. Parses finish in the order in which they were asked for: a frame that has spent a while on them
    /// leaves the rest to the frames after it. Of the files whose pictures go onto shared pages, only the first few in
    /// line are decoded before those ahead of them are built, so that the pictures of a dozen such files asked for at
    /// once do not all wait in memory together.
    void parseData(Bytes content, std::string url, const Handler<>& onComplete);

    const Ref<const SkeletonData>& skeletonData() const { return _skeleton; }
    const Ref<gpu::TextureAtlas>& getDefaultTextureAtlas() const { return _atlas; }
    /// In the order of the file.
    const std::vector<std::string>& textureNames() const { return _textureNames; }

    /// These are empty for an unknown name.
    Ref<gpu::Texture> getTexture(std::string_view name) const;
    Ref<gpu::Image> getTextureDisplay(std::string_view name) const;
    Ref<Armature> buildArmature(std::string_view name, ArmatureKind kind = ArmatureKind::Regular);
    /// Begins decoding an atlas picture that the parse left packed, or that has left the driver, for what may show it
    /// soon; nothing otherwise.
    void decodeAhead() const;

    /// Gives the driver's storage back for the atlases of their own, of every factory, that no frame has drawn since
    /// frame `since`, and that nothing has asked for since (getTexture(), decodeAhead()), one a frame from the next.
    /// They keep the picture as their file holds it, packed, and are decoded again when next needed: a frame that
    /// draws one waits for it.
    static void sendAwayAtlasesUnusedSince(std::int64_t since);
    /// Gives the driver's storage back at once for the atlases of their own, of every factory, that no frame has ever
    /// drawn and that nothing has asked for since frame `askedSince`: the screens prepared ahead ask for pictures that
    /// they may never show. As for sendAwayAtlasesUnusedSince(), they keep the picture packed, and a frame that draws
    /// one waits for it.
    static void sendAwayAtlasesNeverDrawn(std::int64_t askedSince);
    /// Brings those sent away that a frame had drawn before back into the driver, one at a time from the next frame,
    /// the last drawn first: each is decoded on a decoding thread, with its reduced copies if it had them, and sent in
    /// a frame with time to spare. Those that nothing has drawn yet stay packed until they are asked for. Those that
    /// have not left yet stay.
    static void bringBackAtlases();
    /// From now until releaseDecodingsAsked(), what asks for an atlas left packed (getTexture(), decodeAhead()) is only
    /// noted: a large texture that goes up meanwhile, whose picture and storage are both whole as it is sent, would
    /// meet the pictures decoded for it in memory. A frame that draws one decodes it all the same, and waits for it.
    static void holdDecodingsAsked();
    /// Decodes those asked for while held, one at a time from the next frame in the order asked, each sent in a frame
    /// with time to spare before the next begins. Those asked for from now on are decoded at once again.
    static void releaseDecodingsAsked();
    static bool holdsDecodingsAsked();

    /// The files whose pictures lie on the pages of `group` now (the addresses given to parseData()).
    static std::vector<std::string> filesOnPages(const std::string& group);
    /// Takes the pictures of every factory of `group` but those of the files `kept`, if they lie on `keptOn` when it
    /// is given, off its pages, which go once
    /// nothing else holds them, their storage kept for the next page (RootTexture), and whose room the group's next
    /// pictures take (SheetPages::takeBackRoomOf()): for pictures that another set of files is to share them with. Each
    /// keeps its file's picture packed. One drawn before placeOnPagesAgain() comes back as an atlas of its own, as one
    /// that has left the driver does, decoded on a decoding thread if asked for (getTexture(), decodeAhead()), else
    /// in the frame that draws it, which waits for it.
    static void takePicturesOffPages(const std::string& group, std::span<const std::string> kept = {},
                                     const gpu::RootTexture* keptOn = nullptr);
    /// The pixels that the pictures of the file `url` take on the pages of `group` (SheetPages::roomFor()), once it
    /// has been built; else the mean of the group's files that have been.
    static std::int64_t roomOnPagesFor(const std::string& group, const std::string& url);
    /// Whether its pictures are off their pages (takePicturesOffPages()).
    bool isOffPages() const { return _isOffPages; }
    /// Decodes its picture again on a decoding thread and places it onto the pages of its group, in turn with the
    /// parses that wait, then calls back; at once when its pictures are not off the pages. Those that show its
    /// pictures follow, and what was drawn from them meanwhile goes. Should the pages not take it, or its picture be
    /// damaged, its pictures stay off them.
    void placeOnPagesAgain(const Handler<>& onPlaced);

protected:
    /// Called with the file before anything is built from it.
    virtual void onUnpacked(const AssetFile&) {}
    virtual Ref<gpu::TextureAtlas> buildTextureAtlas(const AtlasData& data, const std::string& url);
    /// An empty armature for the factory to fill.
    virtual Ref<Armature> generateArmature(ArmatureKind kind);

private:
    /// An atlas picture as its file holds it, kept for as long as its texture lives.
    struct KeptPng;
    struct Decoded {
        AssetFile file;
        gpu::BitmapData pixels;
        std::vector<gpu::BitmapData> reducedCopies;
        /// The picture was left packed (decodesWhenAskedFor).
        bool isPacked = false;
        /// For an atlas of its own.
        std::shared_ptr<const KeptPng> png;
    };
    /// An atlas picture left packed, and its decoding once begun.
    struct PackedPicture;

    static void startDecoding(const std::shared_ptr<PackedPicture>& packed);
    /// Notes that what may show the atlas soon asks for it, and decodes it if its pixels are still to come.
    static void askFor(const std::shared_ptr<PackedPicture>& packed);
    static void sendOnceDecoded(const std::shared_ptr<PackedPicture>& packed);
    /// The picture once decoded, waited for if need be; clear if it is damaged.
    static gpu::RootTexture::Picture arrivalOf(const std::shared_ptr<PackedPicture>& packed);
    struct ComingAndGoing;
    static ComingAndGoing& comingAndGoing();
    static void schedule(ComingAndGoing& atlases);
    /// Sends the next one away, or brings the next one back.
    static void moveNext();
    /// Unless it has been drawn or asked for since that frame; says whether it left.
    static bool sendAway(const std::shared_ptr<PackedPicture>& packed, std::int64_t since);
    Ref<gpu::RootTexture> textureOfPackedPicture(std::shared_ptr<const KeptPng> png, const AtlasData& data,
                                                 const std::string& url);
    /// Keeps the file's picture, packed, beside a texture decoded at once, so that it can leave the driver.
    void keepPackedPicture(std::shared_ptr<const KeptPng> png, const Ref<gpu::RootTexture>& texture,
                           const std::string& url);
    /// A picture as its file holds it, among those that sendAwayAtlasesUnusedSince() looks at.
    static std::shared_ptr<PackedPicture> keptPicture(std::shared_ptr<const KeptPng> png, int width, int height,
                                                      const std::string& url);

    void build(Decoded decoded, const std::string& url);
    /// Empty when the atlas has no pictures, or SheetPages::place() keeps them off the pages. Built, the rows of
    /// `pixels` may read as transparent (placeOnPages()); empty, they are as they were.
    Ref<gpu::TextureAtlas> buildSharedAtlas(gpu::BitmapData& pixels, const AtlasData& data, const std::string& group);
    /// For each region of `data`, its picture on the pages of `group`, cut from `root`; empty when SheetPages keeps
    /// them off. One that is drawn small takes a page whole where it can (SheetPages::placeWhole()). The pixels are
    /// handed over: placed in pieces, their rows go back to the system as they are copied
    /// (SheetPages::placeGivingBackRows()), and may read as transparent; kept off, they are as they were.
    std::vector<Ref<gpu::SubTexture>> placeOnPages(gpu::BitmapData& pixels, std::span<const AtlasRegion> regions,
                                                   const Ref<gpu::RootTexture>& root, const std::string& group) const;
    /// Moves the pictures decoded again onto the pages, where they are drawn from by what shows them. The pixels are
    /// handed over, as to placeOnPages().
    void placeAgain(gpu::BitmapData& pixels);

    Ref<const SkeletonData> _skeleton;
    Ref<gpu::TextureAtlas> _atlas;
    std::vector<std::string> _textureNames;
    /// The atlas picture decoded ahead, for buildTextureAtlas() to take while the file is being built.
    std::optional<gpu::BitmapData> _decodedPixels;
    std::vector<gpu::BitmapData> _decodedCopies;
    /// The atlas picture as the file holds it, for buildTextureAtlas() to take while the file is being built: to decode
    /// when asked for, or, beside the pixels decoded ahead, to keep for an atlas of its own.
    std::shared_ptr<const KeptPng> _packedPng;
    std::shared_ptr<const KeptPng> _keptPng;
    std::shared_ptr<PackedPicture> _packed;
    /// For an atlas on the pages: the file that it came from, and its pictures with their places in the atlas, in the
    /// file's order, which are placed again after they have left.
    std::string _url;
    std::vector<Ref<gpu::SubTexture>> _pagePictures;
    std::vector<AtlasRegion> _pageRegions;
    bool _isOffPages = false;
};

} // namespace mq::skeletal
