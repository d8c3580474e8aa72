#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/BitmapData.h"

#include <functional>
#include <memory>
#include <optional>

namespace mq::gpu {

class RootTexture;
class SubTexture;

/// A picture that meshes draw from. Sizes are in points: pixels divided by the scale.
///
/// Textures can be made, cut and measured without a graphics context; pixels reach the GPU when first drawn.
class Texture : public Object {
    friend class SubTexture;

public:
    /// The longest side that may be asked of a texture.
    static constexpr int MAX_SIZE = 4096;

    /// Copies the pixels. Throws for an empty bitmap, or one above MAX_SIZE.
    static Ref<RootTexture> fromBitmapData(BitmapData bitmap, double scale = 1);
    /// Transparent; the size is in pixels.
    static Ref<RootTexture> empty(int width, int height, double scale = 1);
    /// A picture of that size in pixels that `draw` paints onto transparent pixels only when it is first needed: by
    /// the first frame that draws it, or before that by a frame with time to spare.
    static Ref<RootTexture> drawnWhenNeeded(int width, int height, double scale, std::function<void(BitmapData&)> draw);
    /// A picture of that size in pixels whose pixels `arrive` gives, once, when they are first needed: to be sent, by
    /// upload() or by the first frame that draws it, or to be drawn on. For pixels that are being decoded elsewhere,
    /// which `arrive` may have to wait for; pixels of another size are refused.
    static Ref<RootTexture> withPixelsToCome(int width, int height, double scale, std::function<BitmapData()> arrive);
    /// One colour at any size, in the memory of a single pixel.
    static Ref<Texture> fromColor(double width, double height, std::uint32_t rgb, double alpha = 1);
    static Ref<SubTexture> fromTexture(Ref<Texture> parent, const Rectangle& region,
                                       const std::optional<Rectangle>& frame = {});

    /// These include the margins that were trimmed off.
    double width() const { return _width; }
    double height() const { return _height; }
    double scale() const { return _scale; }

    /// The texture that owns the pixels.
    RootTexture* root() const { return _root; }
    /// Where within width by height there are pixels: everywhere, unless the picture was trimmed.
    const Rectangle& content() const { return _content; }
    /// Where the content lies in the root, whose sides count as 1.
    const Rectangle& rootArea() const { return _rootArea; }

    /// Frees the pixels now rather than with the last reference. What still shows them draws nothing.
    virtual void dispose() = 0;

    /// Where the pixels of a picture lie whose root keeps none of its own: on a page that pictures of several roots
    /// share, moved by whole pixels. Its coordinates stay those of its root (rootArea()).
    struct PagePlace {
        RootTexture* page = nullptr;
        /// From the picture's place in its root to its place on the page, in pixels.
        int x = 0;
        int y = 0;
    };
    /// None for a picture that its root holds.
    const PagePlace* pagePlace() const { return _pagePlace && _pagePlace->page ? _pagePlace.get() : nullptr; }

protected:
    double _width = 0;
    double _height = 0;
    double _scale = 1;
    RootTexture* _root = nullptr;
    Rectangle _content;
    Rectangle _rootArea;
    /// Shared with the regions cut from it, which follow it off its page and onto another.
    std::shared_ptr<PagePlace> _pagePlace;
};

/// A texture that owns its pixels.
class RootTexture : public Texture {
    friend class Texture;

public:
    /// The deepest reduced copy: smaller ones would blend neighbours in an atlas into each other.
    static constexpr int LAST_REDUCED_LEVEL = 2;

    RootTexture(int pixelWidth, int pixelHeight, double scale, BitmapData pixels = {});
    RootTexture(const RootTexture&) = delete;
    ~RootTexture() override;

    /// Every root texture that is alive, in no order: for a look at what holds memory.
    static std::vector<const RootTexture*> living();

    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    bool isDisposed() const { return _isDisposed; }

    /// Replaces the pixels of `area`, or all, by those at the same place in the bitmap.
    void uploadBitmapData(const BitmapData& bitmap, const std::optional<Rectangle>& area = {});
    /// Replaces the pixels at `destination` by `sourceArea` of the bitmap.
    void copyPixels(const BitmapData& bitmap, const Rectangle& sourceArea, Point destination);
    /// The pixels of `area` as they are now, from main memory or read back from the driver; clear outside the picture.
    BitmapData pixelsIn(const Rectangle& area);
    /// Makes every pixel transparent, without sending a picture's worth of zeros.
    void clear();
    /// Adds transparent rows below the picture, which keeps what has been drawn on it. Only for a texture made empty or
    /// from pixels. Once sent, the driver's storage is made again at the new height and the picture and its reduced
    /// copies are copied into it there. What cuts regions from it keeps its coordinates, which are now of a taller
    /// picture, until it sets its region again.
    void growTaller(int pixelHeight);
    /// A page whose pictures belong to other roots (Texture::pagePlace()), and are drawn with those roots'
    /// coordinates.
    void becomeSharedPage() { _isSharedPage = true; }
    bool isSharedPage() const { return _isSharedPage; }
    /// How many pixels uploadBitmapData has taken so far.
    std::int64_t uploadedPixels() const { return _uploadedPixels; }

    void dispose() override;

    /// Sends the pixels to the GPU now, once the window is open, rather than in the frame that first draws them: a
    /// large picture takes a software renderer tens of milliseconds. Says whether there was anything to send.
    bool upload();
    /// Whether the pixels are on the GPU.
    bool isUploaded() const { return _name != 0; }
    /// Like upload() in a frame with time to spare, but only once a display object on the stage shows the texture: one
    /// made ahead may be for a screen that is never opened, and costs the driver its whole size once sent.
    void uploadWhenShown();
    /// Called by what shows the texture when it joins the stage: starts the wait of uploadWhenShown(), if any.
    void noteShown();
    bool waitsToBeShown() const { return _waitsToBeShown; }

    /// The reduced copies of `picture` that bind() makes itself, on any thread, from pixels in hand: none when its
    /// first copy takes the driver's own reduction.
    static std::vector<BitmapData> reducedCopiesOf(const BitmapData& picture);
    /// Sends `copies`, made by reducedCopiesOf() from the texture's own picture, with it, so that a drawing that shows
    /// it small need not read it back. Dropped if the picture is changed before it is sent.
    void sendReducedCopiesWithPicture(std::vector<BitmapData> copies);
    /// Called once, the first time that a drawing needs reduced copies that the texture has not got.
    void whenFirstReduced(Handler<> handler);

    /// A picture with the reduced copies made of it by reducedCopiesOf(), if any.
    struct Picture {
        BitmapData pixels;
        std::vector<BitmapData> reducedCopies;
    };
    /// Gives the driver's storage back, for a picture that can be made again: `arrive` gives its pixels, and the
    /// copies to send with them, when they are next needed, as withPixelsToCome() does. What shows it stays; the
    /// frame that next draws it waits for them. Says whether it left: not a texture that is not sent, disposed, a
    /// shared page, or one whose pixels have been changed since they came.
    bool leaveDriver(std::function<Picture()> arrive);
    /// Whether it left the driver and its pixels have not come back yet.
    bool isAway() const { return _isAway; }
    /// Packs the picture, deflated on a decoding thread, and gives back the memory that held it, in the driver or
    /// here: for a picture that may go undrawn for a long while and that nothing could make again, such as one drawn
    /// into or a cache's page. What shows it stays; whatever next needs the pixels (a drawing, a change, a read) waits
    /// for them to be unpacked. Says whether it was packed: not a texture that is disposed, a shared page, one with
    /// pixels still to come or to be painted, or one that holds nothing yet.
    bool packAway();
    /// Whether packAway() packed it and its pixels have not been unpacked since.
    bool isPacked() const { return _packed != nullptr; }
    /// For a packed picture that is likely to be drawn again soon: it is unpacked on a decoding thread and sent in a
    /// frame with time to spare, rather than by the frame that first draws it.
    void unpackAhead();
    /// Whether its pixels are still to come, from withPixelsToCome(), leaveDriver() or takePicturesOffPage().
    bool hasPixelsToCome() const { return static_cast<bool>(_arrive); }
    /// For a root that keeps no pixels, whose pictures have left the page that held them (SubTexture::leavePage()):
    /// `arrive` gives the picture, and the copies to send with it, when a drawing next needs them, as for
    /// withPixelsToCome(), so that what still shows one draws it from here, waiting for it if need be.
    void takePicturesOffPage(std::function<Picture()> arrive);
    /// Its pictures are on a page again: the pixels that it holds meanwhile, in the driver or still to come, go, and
    /// it sends none until they leave again.
    void givePicturesToPage();

    /// Binds the GL texture, made on first use, and returns its name. The reduced copies that a drawing samples, down
    /// to `reducedLevel` (0 for the picture itself), are only built when one asks for them.
    unsigned bind(int reducedLevel);

    /// For a texture that is likely to be drawn small: its reduced copies are made as it is first sent, in storage with
    /// room for them from the start, rather than by the first drawing that needs them.
    void reduceWhenSent() { _reducesWhenSent = true; }
    /// Whether the reduced copies that a drawing small enough for the last of them samples are ready.
    bool hasMipmaps() const { return _reducedLevels == LAST_REDUCED_LEVEL; }
    /// How many reduced copies the driver's storage has room for.
    int storedLevels() const { return _storedLevels; }

    /// The frame that last drew it; -1 if nothing has.
    std::int64_t lastDrawnFrame() const { return _lastDrawnFrame; }
    /// The deepest reduced copy that a drawing has sampled so far: 0 for none. For a root whose pictures lie on a page,
    /// the deepest of its own size that a drawing of them has sampled from the page (noteDrawnOnPage()).
    int deepestLevelDrawn() const { return _deepestLevelDrawn; }
    /// For a root that keeps no pixels, whose pictures lie on a page: a drawing samples one of them at reduced copy
    /// `level` of the root's size.
    void noteDrawnOnPage(int level)
    {
        if (level > _deepestLevelDrawn)
            drawnDeeperOnPage(level);
    }
    /// Called with the level, each time that noteDrawnOnPage() is told of a deeper one than before.
    void whenDrawnSmallerOnPage(Handler<int> handler);
    /// What the driver holds for it, the picture with the reduced copies that its storage has room for, and what it
    /// holds here until it is sent.
    std::int64_t driverBytes() const;
    std::int64_t waitingBytes() const;
    /// Of waitingBytes(), what is in memory: a large picture takes memory only for the rows drawn on.
    std::int64_t waitingResidentBytes() const;
    /// What the driver holds for the storage of shared pages that have gone, kept for the next pages.
    static std::int64_t keptStorageBytes();
    /// Makes the storage of a shared page of that size, with room for reduced copies if it is reduced when sent, and
    /// keeps it for the page that is sent by uploadIntoStorageMadeAhead(): any other page that fits would take it as it
    /// is sent, and leave the page it was made for to make its own in a frame that cannot spare the time. Nothing is
    /// sent to it or cleared: the page that takes kept storage clears it or covers it whole, its reduced copies too.
    static void keepStorageForPage(int width, int height, bool withCopies);
    /// Whether storage kept for a shared page is of exactly that size, which a page of that size takes as it is sent.
    static bool hasKeptStorageFor(int width, int height, bool withCopies);
    /// Gives back the storage kept of the shared pages that have gone, but one of that size, for the page to come that
    /// the storage was made ahead for: a page that takes taller storage than it needs keeps rows that it does not use,
    /// and storage that no page takes would stand beside a battle's pictures.
    static void releaseKeptStorageBut(int width, int height, bool withCopies);
    /// As upload(), and the page may take the storage made by keepStorageForPage() too.
    bool uploadIntoStorageMadeAhead();

protected:
    /// For pixels changed by drawing into the texture, anywhere in it.
    void invalidateMipmaps();

private:
    struct Packed;

    void allocate();
    void drawnDeeperOnPage(int level);
    /// Hands the texture to a frame with time to spare once unpackAhead() has its pixels.
    static void sendOnceUnpacked(const Weak<RootTexture>& texture, const std::shared_ptr<Packed>& packed);
    /// Runs the painting that drawnWhenNeeded() left for later, or takes the pixels of withPixelsToCome(), if that has
    /// not happened yet.
    void drawWaitingPicture();
    /// For a shared page: takes the kept storage of one that has gone, the least that it fits in, and grows to its
    /// height. The rows that it had before; none when no storage fits.
    std::optional<int> takeKeptStorage();
    /// Sends the pixels, and the reduced copies if they are made when it is sent, into the storage taken; below the
    /// top `rows` the picture is clear.
    void sendIntoKeptStorage(int rows);
    /// Makes the GL storage transparent without sending a picture's worth of zeros to it.
    void clearStorage() const;
    /// Moves the picture on the GPU, with its reduced copies, into new storage of that height, clear below it.
    void growStorage(int pixelHeight);
    /// Gives the bound texture the reduced copies down to `level` at least.
    void makeMipmaps(int level);
    /// Sends the reduced copies made here, with `levels` the count that the class makes of this picture's.
    void sendReducedCopies(const std::vector<BitmapData>& copies, int levels);
    /// Whether both reduced copies can be made here: each side halves evenly twice, or is a single pixel.
    bool halvesEvenlyToTheLastCopy() const;
    /// Whether the reduced copies of any block of 4 by 4 pixels depend on those pixels alone, so that a change to part
    /// of the picture needs only that part of them made again.
    bool reducesByBlocks() const;
    /// Makes the reduced copies of the blocks that `area` touches again from the picture on the GPU.
    void remakeMipmaps(const Rectangle& area) const;
    /// Sends `area` of the bitmap to the same place on the GPU, or to `destination`.
    void transfer(const BitmapData& bitmap, const Rectangle& area, std::optional<Point> destination = {});
    /// Deletes the driver's storage, for pixels that are held elsewhere or come again.
    void giveStorageBack();
    void release();

    int _pixelWidth;
    int _pixelHeight;
    /// Holds the picture until there is a GL texture. Only `_waitingArea` of it has been drawn on; the rest is clear.
    BitmapData _waiting;
    Rectangle _waitingArea;
    /// Outside it every pixel on the GPU is transparent, and so are the reduced copies there.
    Rectangle _paintedArea;
    std::vector<BitmapData> _waitingCopies;
    Handler<> _whenFirstReduced;
    Handler<int> _whenDrawnSmallerOnPage;
    std::function<void(BitmapData&)> _draw;
    std::function<Picture()> _arrive;
    /// What packAway() made, until the pixels are unpacked; `_arrive` unpacks them.
    std::shared_ptr<Packed> _packed;
    std::int64_t _uploadedPixels = 0;
    unsigned _name = 0;
    /// How many reduced copies are made and sampled.
    int _reducedLevels = 0;
    /// How many the driver's storage has room for.
    int _storedLevels = 0;
    std::int64_t _lastDrawnFrame = -1;
    int _deepestLevelDrawn = 0;
    bool _isDisposed = false;
    bool _waitsToBeShown = false;
    bool _reducesWhenSent = false;
    bool _isSharedPage = false;
    bool _takesStorageMadeAhead = false;
    /// Its pixels were changed after they came, by drawing or uploading: they cannot be made again from where they
    /// came from.
    bool _isDrawnOn = false;
    bool _isAway = false;
    /// Its pictures are drawn from a page, and nothing is sent of its own.
    bool _picturesAreOnPage = false;
};

/// A region of another texture, whose pixels it shares and keeps alive.
class SubTexture : public Texture {
public:
    /// Sent when the region has changed.
    Signal onChanged;

    /// For a trimmed picture, `frame` is the untrimmed one as seen from the region's top left corner: its x and y
    /// are minus the margins cut off at the left and the top.
    SubTexture(Ref<Texture> parent, const Rectangle& region, const std::optional<Rectangle>& frame = {});

    const Ref<Texture>& parent() const { return _parent; }
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }
    /// Meshes that show this texture follow at once.
    void setRegion(const Rectangle& region);
    /// Its pixels, and those of the regions cut from it, are drawn from `page`, `x` and `y` pixels right and down of
    /// their place in the root, which need hold none of them: pagePlace(). Also for one that was on a page before.
    void placeOnPage(Ref<RootTexture> page, int x, int y);
    /// They are drawn from the root again, which must then have them or have them to come
    /// (RootTexture::takePicturesOffPage()); the page goes once nothing else holds it.
    void leavePage();

    /// Drops the handlers; the pixels are the parent's and stay.
    void dispose() override { onChanged.removeAllHandlers(); }

private:
    void locate();

    Ref<Texture> _parent;
    /// Kept alive for pagePlace(), which a region cut from this one shares.
    Ref<RootTexture> _page;
    Rectangle _region;
    std::optional<Rectangle> _frame;
};

} // namespace mq::gpu
