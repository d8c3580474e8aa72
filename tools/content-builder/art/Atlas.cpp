#include "art/Atlas.h"

#include "art/Packing.h"

#include <fmt/format.h>
#include <map>

namespace mq::builder {

namespace {

/// Pictures are drawn stretched or at half size, so the filter reads past their edges: it must find the edge repeated.
constexpr int BLEED = 2;
/// The largest texture that common graphics hardware takes.
constexpr int MAX_SIDE = 8192;

skeletal::AtlasRegion regionOf(const Picture& picture, const Box& cell)
{
    skeletal::AtlasRegion region{picture.name, cell.x + BLEED, cell.y + BLEED, picture.canvas.width(),
                                 picture.canvas.height()};
    if (region.width != picture.frame.width || region.height != picture.frame.height) {
        region.trimLeft = picture.frame.x;
        region.trimTop = picture.frame.y;
        region.fullWidth = picture.frame.width;
        region.fullHeight = picture.frame.height;
    }
    return region;
}

/// Cells of even size keep every picture on the same pixel grid at half size.
int cellSide(int side)
{
    return side + side % 2 + 2 * BLEED;
}

} // namespace

skeletal::AtlasData packAtlas(const std::vector<Picture>& pictures)
{
    std::map<std::pair<int, std::string_view>, std::size_t> cellOfPixels;
    std::vector<std::size_t> cellOfPicture;
    std::vector<const Canvas*> canvases;
    std::vector<Box> cells;
    for (const Picture& picture : pictures) {
        const Canvas& canvas = picture.canvas;
        const auto [entry, isNew] = cellOfPixels.try_emplace({canvas.width(), canvas.bytes()}, cells.size());
        cellOfPicture.push_back(entry->second);
        if (isNew) {
            canvases.push_back(&canvas);
            cells.push_back({0, 0, cellSide(canvas.width()), cellSide(canvas.height())});
        }
    }
    const Box bounds = packBoxes(cells);
    if (std::max(bounds.width, bounds.height) > MAX_SIDE)
        throw std::runtime_error(fmt::format("an atlas of {} by {} is too large", bounds.width, bounds.height));

    Canvas sheet(bounds.width, bounds.height);
    for (std::size_t i = 0; i < cells.size(); ++i)
        sheet.paste(*canvases[i], cells[i].x + BLEED, cells[i].y + BLEED, BLEED);
    const std::string png = sheet.toPng();
    skeletal::AtlasData atlas{bounds.width, bounds.height, {}, Bytes(png.begin(), png.end())};
    for (std::size_t i = 0; i < pictures.size(); ++i)
        atlas.regions.push_back(regionOf(pictures[i], cells[cellOfPicture[i]]));
    return atlas;
}

} // namespace mq::builder
