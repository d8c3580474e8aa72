#pragma once

#include "platform/gpu/Texture.h"
#include "platform/skeletal/AssetFile.h"

#include <functional>
#include <list>
#include <map>
#include <span>

namespace mq::skeletal {

/// Pages that the pictures of many atlases share, so that a crowd of armatures from different files draws from one
/// texture, in one draw call, where each file's own atlas would end the draw at every change of armature.
///
/// Each picture stays a region of a root of its atlas's size that keeps no pixels, and is drawn with that root's
/// coordinates (Texture::pagePlace()): on the page it lies a whole number of pixels away, a multiple of four, with a
/// margin of its atlas's own neighbouring pixels, so that sampling it reads what sampling the atlas read, bit for bit.
/// A page takes pictures of one group, of every scale, as their coordinates are their roots': pictures that are drawn
/// while those of another group are still being built, as a battle's buildings are before its troops, would stop the
/// page growing under the others. It grows taller while its pixels are still in main memory; once sent, it takes new
/// pictures only where it has room. A page lives as long as a picture on it.
class SheetPages {
public:
    /// Neither side of a page is a power of two, as neither is of most atlases: a software renderer samples such a
    /// texture with code of its own, which the atlases have warmed up.
    static constexpr int PAGE_WIDTH = 2040;
    /// Beyond a picture's edge, in its atlas's pixels: one reaches the neighbours that bilinear sampling weighs in,
    /// two those of the first reduced copy, four those of the second.
    static constexpr int MARGIN = 4;

    static SheetPages& instance();

    /// For each region of `atlas`, in its order, a region of `root`, which stands for the atlas at atlas pixels per
    /// unit `scale` and keeps none of its pixels, drawn from the pages of `group`. Regions of the same rectangle share
    /// their pixels. `atlas` may be dropped afterwards. An atlas whose pictures are drawn as small as its reduced copy
    /// `levelDrawn` (0 for none) goes onto the group's pages that go up with their reduced copies, the others onto
    /// those without, or into the room that one with copies has beside its pictures, within its height. Empty when a
    /// picture is too large for a page, or a side of the atlas is odd, or one does not halve evenly twice and the atlas
    /// is drawn as small as its last copy.
    std::vector<Ref<gpu::SubTexture>> place(const gpu::BitmapData& atlas, std::span<const AtlasRegion> regions,
                                            const Ref<gpu::RootTexture>& root, const std::string& group,
                                            int levelDrawn = 0);
    /// As place(), for an atlas that the caller hands over and reads no more once its pictures are placed: the memory
    /// of its rows goes back to the system as its pieces are copied, from the top down, rather than the atlas staying
    /// whole beside its pieces on the pages until it is dropped. Placed, every row of the atlas may read as
    /// transparent; empty, the atlas is as it was, for a texture of its own: place() says no before it copies a piece.
    std::vector<Ref<gpu::SubTexture>> placeGivingBackRows(gpu::BitmapData& atlas, std::span<const AtlasRegion> regions,
                                                          const Ref<gpu::RootTexture>& root, const std::string& group,
                                                          int levelDrawn = 0);
    /// As place(), for an atlas that is drawn small, as the first of its group: the atlas whole, at the top left of a
    /// page as wide as it is, under which the group's later pictures go. A texture's reduced copies are made by how
    /// its sides halve (RootTexture), and the page's halve as the atlas's do, so that they hold the atlas's own for its
    /// pictures, also those that the driver makes for a side that does not halve evenly, which no page of pieces
    /// could reproduce; the group's later pictures drawn small go under it. Empty when the group has a page with
    /// reduced copies already, or when the atlas's height is no multiple of four or its width a power of two or a
    /// multiple of four: pieces of such an atlas sample as the atlas at every size.
    std::vector<Ref<gpu::SubTexture>> placeWhole(const gpu::BitmapData& atlas, std::span<const AtlasRegion> regions,
                                                 const Ref<gpu::RootTexture>& root, const std::string& group);
    /// Sends the pages whose pixels are still in main memory, which stops their growing, in frames with time to spare
    /// (Renderer::uploadWhenIdle), unless a frame that draws them, or sendWaitingPage(), comes first.
    void sendWaitingPagesWhenIdle();
    /// Sends now the pages of `group` whose pixels still wait in main memory, which stops their growing: for a group
    /// whose files have all been built, in a frame that need not be short.
    void sendWaitingPagesOf(const std::string& group);
    /// Whether a page's pixels still wait in main memory, with a window to send them to.
    bool hasWaitingPage();
    /// Sends one such page, which stops its growing; false when none waits. Making a page's storage takes a software
    /// renderer tens of milliseconds: call it in a frame that has nothing else to do, or leave the page to the first
    /// frame that draws it.
    bool sendWaitingPage();
    /// In use, of every scale.
    std::vector<Ref<gpu::RootTexture>> pages();
    /// Makes now the storage of a page of the tallest size without reduced copies, for the next such page of `group`:
    /// a software renderer takes tens of milliseconds to make a page's, which the frames of a battle's loading cannot
    /// spare. The page takes it as it is made, and its pictures are written straight into it, rather than held in main
    /// memory until it is sent; so does a later page of the group while storage of that size is kept. For pictures
    /// that differ from battle to battle, as the troops' do; a page whose pictures are known ahead is better laid out
    /// ahead and sent into storage of its own height. Call it where a frame need not be short, as under the start's
    /// splash, with the window open.
    void makeStorageAhead(const std::string& group);
    /// Gives back the storage kept of the pages that have gone, but one of the size made ahead, for the next such
    /// page: pages that went with a battle's pictures leave storage that the next battle's may not take.
    void keepOnlyStorageAhead();
    /// Takes back the room on a page without reduced copies of `pictures`, placed for `regions` in their order, before
    /// they leave it: later pictures go there before they go onto the skyline, which a page that has been sent cannot
    /// raise past its height. A page with copies keeps its room as it is: its copies are made as it goes up.
    void takeBackRoomOf(std::span<const AtlasRegion> regions, std::span<const Ref<gpu::SubTexture>> pictures);
    /// The pixels that the pictures of `regions` take on a page, with their margins.
    static std::int64_t roomFor(std::span<const AtlasRegion> regions);
    /// The pixels that the pages of `group` without reduced copies have left, in rooms and beside the skyline, up to
    /// the height that each may have.
    std::int64_t roomLeftOn(const std::string& group);
    /// The first of the pages of `group` without reduced copies, which those after it were made beside; none without.
    const gpu::RootTexture* firstPageWithoutCopiesOf(const std::string& group);

private:
    /// The top edge of the pixels taken, from `x` on for `width` columns.
    struct Skyline {
        int x;
        int width;
        int top;
    };
    /// Rows and columns on a page, in its pixels.
    struct Room {
        int x;
        int y;
        int width;
        int height;
    };
    struct Page {
        /// Held by the pictures on it, so that it goes, and its storage is kept for the next page, with the last of
        /// them.
        Weak<gpu::RootTexture> texture;
        std::vector<Skyline> skyline;
        /// Below the skyline, where pictures that have left the page lay.
        std::vector<Room> rooms;
        /// By the pieces placed, which the texture may not have grown to take yet.
        int rowsTaken;
        /// Whether it goes up with its reduced copies, for pictures that are drawn small.
        bool withCopies;
        /// Whether it is an atlas whole (placeWhole()), as wide as the atlas.
        bool whole = false;
    };
    /// Where a piece goes on a page: its top left corner, and the room below the skyline that it goes into, if any.
    struct Spot {
        int x;
        int y;
        std::optional<std::size_t> room;
    };

    /// As place(), and `readAbove` is told after each piece is copied the row above which no piece still to copy
    /// reads the atlas: the atlas's height after the last.
    std::vector<Ref<gpu::SubTexture>> placePieces(const gpu::BitmapData& atlas, std::span<const AtlasRegion> regions,
                                                  const Ref<gpu::RootTexture>& root, const std::string& group,
                                                  int levelDrawn, const std::function<void(int)>& readAbove);
    /// Unless it `grows`, within the page's height.
    static std::optional<Spot> spotFor(const Page& page, int width, int height, bool grows);
    static void take(Page& page, Spot spot, int width, int height);
    /// The skyline at `top` over the columns from `x` for `width`.
    static void setSkyline(Page& page, int x, int width, int top);
    /// Rooms that share a side whole become one, and one whose bottom is the skyline over its columns lowers it.
    static void joinRooms(Page& page);
    /// Whether `room` lay on the skyline, which now runs along its top.
    static bool lowerSkyline(Page& page, const Room& room);
    /// To the rows taken.
    static void grow(Page& page);
    /// A page of the group with room for the piece of an atlas drawn as small as `levelDrawn`, with reduced copies if
    /// it is drawn small, which grows to take it if need be, and its texture, which a new page's pictures are yet to
    /// hold.
    Page& pageFor(const std::string& group, int levelDrawn, int width, int height, Spot& spot,
                  Ref<gpu::RootTexture>& texture);
    /// Lets go of what is known of the pages that nothing shows any more.
    void forgetUnused();

    /// A list, so that a page stays where it is while others are added.
    std::map<std::string, std::list<Page>> _pagesByGroup;
    /// Whose pages without copies take storage of the tallest size as they are made, when it is kept.
    std::string _groupOfStorageAhead;
};

} // namespace mq::skeletal
