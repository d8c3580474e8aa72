#include "platform/skeletal/SheetPages.h"

#include "platform/gpu/Renderer.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <set>
#include <tuple>

namespace mq::skeletal {

namespace {

/// A page's height is a multiple of this, so that both its reduced copies halve it evenly.
constexpr int HEIGHT_STEP = 4;
/// The tallest page, a multiple of HEIGHT_STEP below the largest texture, which is a power of two.
constexpr int MAX_ROWS = gpu::Texture::MAX_SIZE - HEIGHT_STEP;

/// The storage made ahead is for a battle's troops, which fill a page of the tallest size or nearly, without reduced
/// copies, and differ from battle to battle. Pages whose pictures are known before, as the field's are, go up into
/// storage of their own height once laid out.
constexpr bool PAGE_MADE_AHEAD_HAS_COPIES = false;

/// The narrowest and the lowest that a piece can be: a column or row of pixels in the blocks of four of its margins.
/// A room below this takes none.
constexpr int SMALLEST_PIECE = 2 * SheetPages::MARGIN + 4;

int roundedUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

/// At least `rows`, a multiple of HEIGHT_STEP that is no power of two (PAGE_WIDTH).
int pageHeightFor(int rows)
{
    const int height = roundedUp(rows, HEIGHT_STEP);
    return std::has_single_bit(static_cast<unsigned>(height)) ? height + HEIGHT_STEP : height;
}

/// The columns (or rows) that a picture from `start` for `length` takes with its margin, from a multiple of four on:
/// moved by a multiple of four, its pixels fall into the same blocks of both reduced copies as in its atlas.
std::pair<int, int> withMargin(int start, int length)
{
    const int from = start / 4 * 4 - SheetPages::MARGIN;
    const int to = roundedUp(start + length, 4) + SheetPages::MARGIN;
    return {from, to - from};
}

/// Beyond the atlas's edge, its pixels mirrored: the first pixel out repeats the edge, as sampling the atlas itself
/// repeats it, and the pair beyond the edge averages as the pair at the edge does, as the atlas's first reduced copy
/// repeats its edge.
int mirrored(int index, int size)
{
    const int inside = index < 0 ? -1 - index : index >= size ? 2 * size - 1 - index : index;
    return std::clamp(inside, 0, size - 1);
}

/// The first row of an atlas `atlasHeight` rows high that pieceOf() reads for a piece from `top` for `height` rows.
/// Beyond an edge it reads rows mirrored back inside: they fall from the rows above the atlas to its first, rise
/// through it and fall again below it, so the least lies at an end of the piece, or is the first where the piece takes
/// the rows on both sides of the top edge.
int firstRowRead(int top, int height, int atlasHeight)
{
    const int last = top + height - 1;
    if (top <= 0 && last >= -1)
        return 0;
    return std::min(mirrored(top, atlasHeight), mirrored(last, atlasHeight));
}

/// A picture with its margin.
gpu::BitmapData pieceOf(const gpu::BitmapData& atlas, int left, int top, int width, int height)
{
    gpu::BitmapData piece(width, height);
    // Most of a row lies inside the atlas, and is copied as it is.
    const int first = std::clamp(-left, 0, width);
    const int end = std::clamp(atlas.width() - left, first, width);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = atlas.row(mirrored(top + y, atlas.height()));
        std::uint32_t* to = piece.row(y);
        std::copy(from + left + first, from + left + end, to + first);
        for (int x = 0; x < first; ++x)
            to[x] = from[mirrored(left + x, atlas.width())];
        for (int x = end; x < width; ++x)
            to[x] = from[mirrored(left + x, atlas.width())];
    }
    return piece;
}

/// The pages of atlases that are drawn small are, at half or a quarter of their size, in one frame or another: their
/// reduced copies are made from the pixels in hand as they go up, while the battle still loads, rather than read back
/// in the frame that first draws one small. The others' pages hold no copies, a quarter less of the driver's memory.
Ref<gpu::RootTexture> newPage(int width, int height, bool withCopies)
{
    const Ref<gpu::RootTexture> page = gpu::Texture::empty(width, height);
    page->becomeSharedPage();
    if (withCopies)
        page->reduceWhenSent();
    return page;
}

/// Whether a side halves evenly to the last reduced copy: the driver makes the second copy of one that does not, from a
/// first copy with an odd side, by a filter of its own, which a page's copies, made by whole blocks, do not repeat.
bool halvesTwice(int side)
{
    return side % 4 == 0;
}

/// The storage made ahead fits any page, and the page that takes it gets its rows: the tallest wastes the fewest.
std::vector<Ref<gpu::RootTexture>> tallestFirst(std::vector<Ref<gpu::RootTexture>> pages)
{
    std::ranges::stable_sort(pages, std::greater(), &gpu::RootTexture::pixelHeight);
    return pages;
}

struct Piece {
    /// In the atlas, with the margin.
    int left;
    int top;
    int width;
    int height;
};

} // namespace

SheetPages& SheetPages::instance()
{
    static SheetPages pages;
    return pages;
}

std::vector<Ref<gpu::SubTexture>> SheetPages::place(const gpu::BitmapData& atlas, std::span<const AtlasRegion> regions,
                                                    const Ref<gpu::RootTexture>& root, const std::string& group,
                                                    int levelDrawn)
{
    return placePieces(atlas, regions, root, group, levelDrawn, [](int) {});
}

std::vector<Ref<gpu::SubTexture>> SheetPages::placeGivingBackRows(gpu::BitmapData& atlas,
                                                                  std::span<const AtlasRegion> regions,
                                                                  const Ref<gpu::RootTexture>& root,
                                                                  const std::string& group, int levelDrawn)
{
    return placePieces(atlas, regions, root, group, levelDrawn, [&atlas](int row) { atlas.giveBackRowsAbove(row); });
}

std::vector<Ref<gpu::SubTexture>> SheetPages::placePieces(const gpu::BitmapData& atlas,
                                                          std::span<const AtlasRegion> regions,
                                                          const Ref<gpu::RootTexture>& root, const std::string& group,
                                                          int levelDrawn, const std::function<void(int)>& readAbove)
{
    const double scale = root->scale();
    // The driver reduces a side that does not halve evenly by a filter of its own, which a page's copies, made by whole
    // blocks, do not repeat: drawn small, such an atlas's pictures would look otherwise from a page. An odd side does
    // not halve even once; one that halves only once differs at a quarter of its size.
    if (atlas.width() % 2 != 0 || atlas.height() % 2 != 0)
        return {};
    if (levelDrawn >= gpu::RootTexture::LAST_REDUCED_LEVEL &&
        !(halvesTwice(atlas.width()) && halvesTwice(atlas.height())))
        return {};
    forgetUnused();
    // One piece for each rectangle, however many regions show it.
    std::map<std::array<int, 4>, std::size_t> pieceOfRectangle;
    std::vector<Piece> pieces;
    std::vector<std::size_t> pieceOfRegion;
    for (const AtlasRegion& region : regions) {
        const auto [at, isNew] =
            pieceOfRectangle.try_emplace({region.x, region.y, region.width, region.height}, pieces.size());
        if (isNew) {
            const auto [left, width] = withMargin(region.x, region.width);
            const auto [top, height] = withMargin(region.y, region.height);
            if (width > PAGE_WIDTH || height > MAX_ROWS)
                return {};
            pieces.push_back({left, top, width, height});
        }
        pieceOfRegion.push_back(at->second);
    }

    // The tallest first, which leaves the fewest gaps below the skyline.
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&pieces](std::size_t a, std::size_t b) {
        return std::pair(pieces[a].height, pieces[a].width) > std::pair(pieces[b].height, pieces[b].width);
    });
    struct Placed {
        Page* page;
        Ref<gpu::RootTexture> texture;
        Spot spot;
    };
    std::vector<Placed> placed(pieces.size());
    for (const std::size_t index : order) {
        const Piece& piece = pieces[index];
        Spot spot{};
        Ref<gpu::RootTexture> texture;
        Page& page = pageFor(group, levelDrawn, piece.width, piece.height, spot, texture);
        placed[index] = {&page, std::move(texture), spot};
    }
    // A page grows once for the whole atlas: each time costs a copy of all its rows.
    for (const Placed& where : placed)
        grow(*where.page);
    // Nothing from here on says no, so the atlas's rows may go as they have been copied: from the top down, each once
    // no piece still to copy reads it, so that the atlas shrinks as the pages grow.
    std::vector<std::pair<int, std::size_t>> copying;
    copying.reserve(pieces.size());
    for (std::size_t index = 0; index < pieces.size(); ++index)
        copying.emplace_back(firstRowRead(pieces[index].top, pieces[index].height, atlas.height()), index);
    std::ranges::stable_sort(copying, {}, &std::pair<int, std::size_t>::first);
    for (std::size_t next = 0; next < copying.size(); ++next) {
        const std::size_t index = copying[next].second;
        const Piece& piece = pieces[index];
        const Spot spot = placed[index].spot;
        placed[index].texture->copyPixels(pieceOf(atlas, piece.left, piece.top, piece.width, piece.height),
                                          {0, 0, static_cast<double>(piece.width), static_cast<double>(piece.height)},
                                          {static_cast<double>(spot.x), static_cast<double>(spot.y)});
        readAbove(next + 1 < copying.size() ? copying[next + 1].first : atlas.height());
    }

    const auto inUnits = [scale](double x, double y, double width, double height) {
        return Rectangle{x / scale, y / scale, width / scale, height / scale};
    };
    std::vector<Ref<gpu::SubTexture>> located;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const AtlasRegion& region = regions[i];
        const Piece& piece = pieces[pieceOfRegion[i]];
        const Placed& where = placed[pieceOfRegion[i]];
        std::optional<Rectangle> frame;
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        located.push_back(
            gpu::Texture::fromTexture(root, inUnits(region.x, region.y, region.width, region.height), frame));
        located.back()->placeOnPage(where.texture, where.spot.x - piece.left, where.spot.y - piece.top);
    }
    return located;
}

std::vector<Ref<gpu::SubTexture>> SheetPages::placeWhole(const gpu::BitmapData& atlas,
                                                         std::span<const AtlasRegion> regions,
                                                         const Ref<gpu::RootTexture>& root, const std::string& group)
{
    forgetUnused();
    std::list<Page>& pages = _pagesByGroup[group];
    const int width = atlas.width();
    // Below the atlas, a margin of its own last rows mirrored, as below a piece; its other sides are the page's.
    const int rows = atlas.height() + MARGIN;
    // One whose sides halve evenly twice looks as its own from pieces too, which leave the page's width to others.
    if (std::ranges::any_of(pages, &Page::withCopies) || regions.empty() || atlas.height() % HEIGHT_STEP != 0 ||
        rows > MAX_ROWS || std::has_single_bit(static_cast<unsigned>(width)) || halvesTwice(width))
        return {};
    const Ref<gpu::RootTexture> texture = newPage(width, pageHeightFor(rows), true);
    texture->copyPixels(pieceOf(atlas, 0, 0, width, rows),
                        {0, 0, static_cast<double>(width), static_cast<double>(rows)}, {0, 0});
    pages.push_back({texture, {{0, width, rows}}, {}, rows, true, true});

    const double scale = root->scale();
    const auto inUnits = [scale](double x, double y, double width, double height) {
        return Rectangle{x / scale, y / scale, width / scale, height / scale};
    };
    std::vector<Ref<gpu::SubTexture>> located;
    for (const AtlasRegion& region : regions) {
        std::optional<Rectangle> frame;
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        located.push_back(
            gpu::Texture::fromTexture(root, inUnits(region.x, region.y, region.width, region.height), frame));
        located.back()->placeOnPage(texture, 0, 0);
    }
    return located;
}

void SheetPages::sendWaitingPagesWhenIdle()
{
    for (const Ref<gpu::RootTexture>& page : tallestFirst(pages())) {
        if (!page->isUploaded())
            gpu::Renderer::instance().uploadWhenIdle(page);
    }
}

void SheetPages::sendWaitingPagesOf(const std::string& group)
{
    forgetUnused();
    for (const Page& page : _pagesByGroup[group])
        page.texture.lock()->upload();
}

bool SheetPages::hasWaitingPage()
{
    return runtime::Window::shown() && std::ranges::any_of(pages(), [](const Ref<gpu::RootTexture>& page) {
               return !page->isUploaded() && !page->isDisposed();
           });
}

bool SheetPages::sendWaitingPage()
{
    return std::ranges::any_of(tallestFirst(pages()), [](const Ref<gpu::RootTexture>& page) { return page->upload(); });
}

void SheetPages::makeStorageAhead(const std::string& group)
{
    _groupOfStorageAhead = group;
    gpu::RootTexture::keepStorageForPage(PAGE_WIDTH, MAX_ROWS, PAGE_MADE_AHEAD_HAS_COPIES);
}

void SheetPages::keepOnlyStorageAhead()
{
    gpu::RootTexture::releaseKeptStorageBut(PAGE_WIDTH, MAX_ROWS, PAGE_MADE_AHEAD_HAS_COPIES);
}

void SheetPages::takeBackRoomOf(std::span<const AtlasRegion> regions, std::span<const Ref<gpu::SubTexture>> pictures)
{
    forgetUnused();
    // Regions of one rectangle share a piece; pieces of one size may lie at the same spot of two pages.
    std::set<std::tuple<const gpu::RootTexture*, int, int, int, int>> taken;
    for (std::size_t i = 0; i < regions.size() && i < pictures.size(); ++i) {
        const gpu::Texture::PagePlace* place = pictures[i]->pagePlace();
        if (!place)
            continue;
        // Its piece as place() cut it, at the spot that it took.
        const AtlasRegion& region = regions[i];
        const auto [left, width] = withMargin(region.x, region.width);
        const auto [top, height] = withMargin(region.y, region.height);
        const int x = place->x + left;
        const int y = place->y + top;
        if (!taken.insert({place->page, x, y, width, height}).second)
            continue;
        for (auto& [group, pages] : _pagesByGroup) {
            for (Page& page : pages) {
                if (page.texture.get() == place->page && !page.withCopies)
                    page.rooms.push_back({x, y, width, height});
            }
        }
    }
    for (auto& [group, pages] : _pagesByGroup) {
        for (Page& page : pages)
            joinRooms(page);
    }
}

std::int64_t SheetPages::roomFor(std::span<const AtlasRegion> regions)
{
    std::set<std::array<int, 4>> pieces;
    std::int64_t pixels = 0;
    for (const AtlasRegion& region : regions) {
        if (!pieces.insert({region.x, region.y, region.width, region.height}).second)
            continue;
        pixels += std::int64_t{withMargin(region.x, region.width).second} * withMargin(region.y, region.height).second;
    }
    return pixels;
}

std::int64_t SheetPages::roomLeftOn(const std::string& group)
{
    forgetUnused();
    std::int64_t pixels = 0;
    for (const Page& page : _pagesByGroup[group]) {
        if (page.withCopies)
            continue;
        const int limit = page.texture->isUploaded() ? page.texture->pixelHeight() : MAX_ROWS;
        for (const Skyline& part : page.skyline)
            pixels += std::int64_t{part.width} * std::max(0, limit - part.top);
        for (const Room& room : page.rooms)
            pixels += std::int64_t{room.width} * room.height;
    }
    return pixels;
}

const gpu::RootTexture* SheetPages::firstPageWithoutCopiesOf(const std::string& group)
{
    forgetUnused();
    const std::list<Page>& pages = _pagesByGroup[group];
    const auto first = std::ranges::find(pages, false, &Page::withCopies);
    return first == pages.end() ? nullptr : first->texture.get();
}

void SheetPages::joinRooms(Page& page)
{
    std::vector<Room>& rooms = page.rooms;
    // Two that share a whole side become one, so that a larger piece fits; one on the skyline lowers it.
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            for (std::size_t j = 0; j < rooms.size();) {
                Room& one = rooms[i];
                const Room& other = rooms[j];
                if (i != j && one.y == other.y && one.height == other.height && one.x + one.width == other.x)
                    one.width += other.width;
                else if (i != j && one.x == other.x && one.width == other.width && one.y + one.height == other.y)
                    one.height += other.height;
                else {
                    ++j;
                    continue;
                }
                rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(j));
                i -= j < i ? 1 : 0;
                joined = true;
            }
        }
        for (std::size_t i = 0; i < rooms.size();) {
            if (lowerSkyline(page, rooms[i])) {
                rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
            } else {
                ++i;
            }
        }
    }
}

bool SheetPages::lowerSkyline(Page& page, const Room& room)
{
    const int bottom = room.y + room.height;
    const bool onIt = std::ranges::all_of(page.skyline, [&](const Skyline& part) {
        return part.x + part.width <= room.x || part.x >= room.x + room.width || part.top == bottom;
    });
    if (onIt)
        setSkyline(page, room.x, room.width, room.y);
    return onIt;
}

std::vector<Ref<gpu::RootTexture>> SheetPages::pages()
{
    forgetUnused();
    std::vector<Ref<gpu::RootTexture>> alive;
    for (const auto& [group, pages] : _pagesByGroup) {
        for (const Page& page : pages)
            alive.push_back(page.texture.lock());
    }
    return alive;
}

void SheetPages::forgetUnused()
{
    for (auto& [group, pages] : _pagesByGroup)
        std::erase_if(pages, [](const Page& page) { return !page.texture; });
}

std::optional<SheetPages::Spot> SheetPages::spotFor(const Page& page, int width, int height, bool grows)
{
    // The smallest room that takes it, which leaves the larger ones to larger pieces.
    std::optional<std::size_t> fitting;
    const auto area = [](const Room& room) { return std::int64_t{room.width} * room.height; };
    for (std::size_t i = 0; i < page.rooms.size(); ++i) {
        const Room& room = page.rooms[i];
        if (room.width >= width && room.height >= height && (!fitting || area(room) < area(page.rooms[*fitting])))
            fitting = i;
    }
    if (fitting)
        return Spot{page.rooms[*fitting].x, page.rooms[*fitting].y, fitting};
    std::optional<Spot> best;
    const gpu::RootTexture& texture = *page.texture.get();
    const int pageWidth = texture.pixelWidth();
    for (std::size_t first = 0; first < page.skyline.size() && page.skyline[first].x + width <= pageWidth; ++first) {
        int top = 0;
        for (std::size_t i = first; i < page.skyline.size() && page.skyline[i].x < page.skyline[first].x + width; ++i)
            top = std::max(top, page.skyline[i].top);
        if (!best || top < best->y)
            best = Spot{page.skyline[first].x, top};
    }
    if (!best)
        return std::nullopt;
    // A page that has been sent keeps its height; one in main memory grows up to the largest texture, when it may.
    const int limit = grows && !texture.isUploaded() ? MAX_ROWS : texture.pixelHeight();
    return best->y + height <= limit ? best : std::nullopt;
}

void SheetPages::take(Page& page, Spot spot, int width, int height)
{
    if (spot.room) {
        // What is left of the room: beside the piece, as tall as it, and below it, as wide as the room.
        const Room room = page.rooms[*spot.room];
        page.rooms.erase(page.rooms.begin() + static_cast<std::ptrdiff_t>(*spot.room));
        if (room.width - width >= SMALLEST_PIECE && height >= SMALLEST_PIECE)
            page.rooms.push_back({room.x + width, room.y, room.width - width, height});
        if (room.height - height >= SMALLEST_PIECE)
            page.rooms.push_back({room.x, room.y + height, room.width, room.height - height});
        return;
    }
    // Under the piece, where the skyline was lower, lie rooms for smaller ones.
    if (!page.withCopies) {
        for (const Skyline& part : page.skyline) {
            const int from = std::max(part.x, spot.x);
            const int to = std::min(part.x + part.width, spot.x + width);
            if (to - from >= SMALLEST_PIECE && spot.y - part.top >= SMALLEST_PIECE)
                page.rooms.push_back({from, part.top, to - from, spot.y - part.top});
        }
    }
    setSkyline(page, spot.x, width, spot.y + height);
    page.rowsTaken = std::max(page.rowsTaken, spot.y + height);
}

void SheetPages::setSkyline(Page& page, int x, int width, int top)
{
    std::vector<Skyline> skyline;
    for (const Skyline& part : page.skyline) {
        const int right = part.x + part.width;
        if (right <= x || part.x >= x + width) {
            skyline.push_back(part);
            continue;
        }
        if (part.x < x)
            skyline.push_back({part.x, x - part.x, part.top});
        if (part.x <= x)
            skyline.push_back({x, width, top});
        if (right > x + width)
            skyline.push_back({x + width, right - x - width, part.top});
    }
    // Neighbours of one height become one, so that the search stays short.
    std::vector<Skyline> merged;
    for (const Skyline& part : skyline) {
        if (!merged.empty() && merged.back().top == part.top)
            merged.back().width += part.width;
        else
            merged.push_back(part);
    }
    page.skyline = std::move(merged);
}

void SheetPages::grow(Page& page)
{
    if (page.rowsTaken <= page.texture->pixelHeight())
        return;
    page.texture->growTaller(pageHeightFor(page.rowsTaken));
}

SheetPages::Page& SheetPages::pageFor(const std::string& group, int levelDrawn, int width, int height, Spot& spot,
                                      Ref<gpu::RootTexture>& texture)
{
    const bool withCopies = levelDrawn > 0;
    std::list<Page>& pages = _pagesByGroup[group];
    // The last copy of a page of an atlas whole whose width halves only once is the driver's, not a piece's.
    const auto takes = [&](const Page& page) {
        return page.withCopies &&
               (levelDrawn < gpu::RootTexture::LAST_REDUCED_LEVEL || halvesTwice(page.texture->pixelWidth()));
    };
    const auto placedOn = [&](Page& page, bool grows) {
        const auto found = spotFor(page, width, height, grows);
        if (!found)
            return false;
        spot = *found;
        take(page, spot, width, height);
        texture = page.texture.lock();
        return true;
    };
    if (withCopies) {
        for (Page& page : pages) {
            if (page.texture && takes(page) && placedOn(page, true))
                return page;
        }
    } else {
        // A piece that is not drawn small goes first where it takes no rows more: onto a page without copies, then
        // into the room beside the pictures drawn small on a page with copies, which that page holds, and reduces,
        // whether a piece takes it or not. Only then does a page without copies grow for it; a page of pieces with
        // copies never does, as its copies would hold what nothing draws small. An atlas's own page, as wide as it,
        // has no room beside it, and takes it below while the group has no page without copies with room: each page
        // more is a texture more among those of the group, which breaks a run of quads where their pictures mingle.
        struct Pass {
            bool copies;
            bool grows;
        };
        for (const Pass pass : {Pass{false, false}, Pass{true, false}, Pass{false, true}, Pass{true, true}}) {
            for (Page& page : pages) {
                if (page.texture && page.withCopies == pass.copies && (!pass.grows || !page.withCopies || page.whole) &&
                    placedOn(page, pass.grows))
                    return page;
            }
        }
    }
    // Its own scale is never read: each picture is drawn with its root's. A page that takes storage of the tallest
    // size at once has the rows that it could grow to in main memory, and its pictures go straight into it.
    const bool takesStorageNow = group == _groupOfStorageAhead && withCopies == PAGE_MADE_AHEAD_HAS_COPIES &&
                                 runtime::Window::shown() &&
                                 gpu::RootTexture::hasKeptStorageFor(PAGE_WIDTH, MAX_ROWS, withCopies);
    texture = newPage(PAGE_WIDTH, takesStorageNow ? MAX_ROWS : pageHeightFor(height), withCopies);
    if (takesStorageNow)
        texture->uploadIntoStorageMadeAhead();
    pages.push_back({texture, {{0, PAGE_WIDTH, 0}}, {}, 0, withCopies});
    spot = {0, 0};
    take(pages.back(), spot, width, height);
    return pages.back();
}

} // namespace mq::skeletal
