/*
 * Draws a texture either as one quad or, with a scale-9 grid, as up to nine quads handed to the
 * painter in a single call. Each axis is cut on its own into three slices, and the cells of the
 * grid come from combining the two sets of cuts.
 */
#include "platform/gpu/Image.h"

#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>

namespace mq::gpu {

namespace {

/// The four lines that cut one axis into three slices, in the image's space and in texture coordinates.
struct Cuts {
    std::array<double, 4> place;
    std::array<double, 4> texture;
};

// A 30-point texture with a grid from 10 to 20, on an image 100 long at scale 1, is cut at 0, 10,
// 90, 100, and in texture coordinates at 0, 1/3, 2/3, 1. At scale 2 the cuts are 0, 5, 95, 100, so
// that after scaling the corners still measure 10.
Cuts cutAxis(double gridStart, double gridEnd, double textureSize, double imageSize, double scale)
{
    // The middle keeps at least a texel: it is all there is to stretch.
    const double start = std::clamp(gridStart, 0.0, std::max(textureSize - 1, 0.0));
    const double end = std::min(std::max(gridEnd, start + 1), textureSize);
    const double corners = start + textureSize - end;
    // Corners that do not fit shrink together: with 20 points of corners on an image 10 long, the
    // unit is 0.5 and the middle slice vanishes.
    const double unit = std::min(1 / std::abs(scale), imageSize / corners);
    return {{0, start * unit, imageSize - (textureSize - end) * unit, imageSize},
            {0, start / textureSize, end / textureSize, 1}};
}

Rectangle cell(const std::array<double, 4>& across, const std::array<double, 4>& down, std::size_t index)
{
    const std::size_t column = index % 3;
    const std::size_t row = index / 3;
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

} // namespace

Image::Image(Ref<Texture> texture) : Quad(0, 0)
{
    Image::setTexture(std::move(texture));
}

void Image::setTexture(Ref<Texture> texture)
{
    Quad::setTexture(std::move(texture));
    // The constructor starts from a quad of size 0 by 0, so the first texture sets the size here.
    if (quad().place.isEmpty())
        readjustSize();
}

void Image::render(Painter& painter)
{
    if (!texture())
        return;
    if (_scale9Grid)
        renderSlices(painter, *_scale9Grid);
    else
        Quad::render(painter);
}

void Image::renderSlices(Painter& painter, const Rectangle& grid)
{
    const Cuts across = cutAxis(grid.x, grid.right(), texture()->width(), quad().place.width, scaleX());
    const Cuts down = cutAxis(grid.y, grid.bottom(), texture()->height(), quad().place.height, scaleY());

    std::array<MeshQuad, 9> slices;
    std::size_t count = 0;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        const Rectangle place = cell(across.place, down.place, index);
        // A grid touching the texture's edge, or a middle squeezed to nothing, leaves cells
        // without area; they are skipped and the rest packed at the front.
        if (!place.isEmpty())
            slices[count++] = {place, cell(across.texture, down.texture, index), color()};
    }
    painter.drawQuads(*this, {slices.data(), count});
}

} // namespace mq::gpu
