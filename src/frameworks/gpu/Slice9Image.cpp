/*
 * Cuts a texture into a grid of three by three images and lays them out again whenever the scale
 * changes. init() works out the column and row sizes, creates the parts and places the edges that
 * never move; the two layout methods then size the middle and move the far column and row, each
 * axis on its own. The base sprite receives only the sign of a scale, since its real size comes
 * from the layout. When textures are exchanged, the parts are cut anew from the replacement by
 * their old regions.
 */
#include "frameworks/gpu/Slice9Image.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace mq::display {

namespace {

// Skips empty parts, so callers can name a whole row or column whatever the grid left out.
void setOnEach(std::initializer_list<Ref<gpu::Image>> parts, void (Layoutable::*setter)(double), double value)
{
    for (const Ref<gpu::Image>& part : parts)
        if (part)
            (*part.*setter)(value);
}

// Rounds up to whole pixels and ignores the sign: 100 at 1.255 gives 126. The product of 100 and
// 1.1 comes out slightly above 110, and the slack keeps it at 110 instead of 111.
int scaledLength(int length, double scale)
{
    // A scale worked out from a whole width must not gain a pixel through its rounding error.
    constexpr double ROUNDING_SLACK = 1e-9;
    return trunc32(std::ceil(length * std::abs(scale) - ROUNDING_SLACK));
}

Rectangle wholeRectangle(int x, int y, int width, int height)
{
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

Slice9ImageDefinition::Slice9ImageDefinition(int leftX, int rightX, int topY, int bottomY, bool isRightMirrored,
                                             bool isBottomMirrored)
    : sliceGrid(wholeRectangle(leftX, topY, rightX - leftX, bottomY - topY)), mirrorRight(isRightMirrored),
      mirrorBottom(isBottomMirrored)
{
}

Slice9Image::Slice9Image(Ref<gpu::Texture> texture, const Rectangle& sliceGrid, bool mirrorRight, bool mirrorBottom)
    : _sourceTexture(std::move(texture)), _sliceGrid(sliceGrid), _mirrorRight(mirrorRight), _mirrorBottom(mirrorBottom)
{
}

void Slice9Image::init()
{
    setTouchGroup(true);
    const int left = trunc32(_sliceGrid.x);
    const int middle = trunc32(_sliceGrid.width);
    // A texture 50 wide with a grid at x 10 and width 20 leaves 20 for the right column. If
    // mirrored, the column takes the left one's 10 instead, and the texture's width plays no part.
    const int right = _mirrorRight ? left : trunc32(_sourceTexture->width()) - left - middle;
    const int top = trunc32(_sliceGrid.y);
    const int center = trunc32(_sliceGrid.height);
    const int bottom = _mirrorBottom ? top : trunc32(_sourceTexture->height()) - top - center;

    _fixedWidth = left + right;
    _normalWidth = _fixedWidth + middle;
    // In that example the right column starts 20 before the far edge. A mirrored one is flipped
    // about its own x, so it is placed on the edge itself.
    _rightDX = _mirrorRight ? 0 : -right;
    _fixedHeight = top + bottom;
    _normalHeight = _fixedHeight + center;
    _bottomDY = _mirrorBottom ? 0 : -bottom;

    _tlImage = addPart(0, 0, left, top);
    _tmImage = addPart(left, 0, middle, top);
    _mlImage = addPart(0, top, left, center);
    _mmImage = addPart(left, top, middle, center);
    // A mirror copies the texture and scale of its source, so the source has to be created first.
    _trImage = _mirrorRight ? addMirror(_tlImage, -1, 1) : addPart(left + middle, 0, right, top);
    _mrImage = _mirrorRight ? addMirror(_mlImage, -1, 1) : addPart(left + middle, top, right, center);
    _blImage = _mirrorBottom ? addMirror(_tlImage, 1, -1) : addPart(0, top + center, left, bottom);
    _bmImage = _mirrorBottom ? addMirror(_tmImage, 1, -1) : addPart(left, top + center, middle, bottom);
    // With both mirrors on, the bottom left part is already flipped vertically, and its copy adds
    // the horizontal flip to that.
    if (_mirrorRight)
        _brImage = addMirror(_blImage, -1, 1);
    else
        _brImage = _mirrorBottom ? addMirror(_trImage, 1, -1) : addPart(left + middle, top + center, right, bottom);

    // These near edges do not depend on the scale, so they are set once.
    setOnEach({_tmImage, _mmImage, _bmImage}, &Layoutable::setX, left);
    setOnEach({_mlImage, _mmImage, _mrImage}, &Layoutable::setY, top);
    layOutHorizontally();
    layOutVertically();
}

Slice9Image::Part Slice9Image::addPart(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return addChild(create<gpu::Image>(gpu::Texture::fromTexture(_sourceTexture, wholeRectangle(x, y, width, height))));
}

Slice9Image::Part Slice9Image::addMirror(const Part& source, double factorX, double factorY)
{
    if (!source)
        return nullptr;
    const Part mirror = addChild(create<gpu::Image>(source->texture()));
    mirror->setScaleX(source->scaleX() * factorX);
    mirror->setScaleY(source->scaleY() * factorY);
    return mirror;
}

void Slice9Image::setScaleX(double scale)
{
    _scaleX = scale;
    // Passing on the full scale would stretch the corners as well. A scale of 0 counts as
    // positive.
    Sprite::setScaleX(scale < 0 ? -1 : 1);
    layOutHorizontally();
}

void Slice9Image::setScaleY(double scale)
{
    _scaleY = scale;
    Sprite::setScaleY(scale < 0 ? -1 : 1);
    layOutVertically();
}

void Slice9Image::layOutHorizontally()
{
    const int total = scaledLength(_normalWidth, _scaleX);
    // A smaller total would give the middle column a negative width.
    if (total < _fixedWidth)
        return;
    // With a normal width of 50, of which 30 is fixed, a scale of 2 gives a total of 100: the
    // middle becomes 70 wide, and an unmirrored right column of 20 moves to x 80.
    setOnEach({_tmImage, _mmImage, _bmImage}, &Layoutable::setWidth, total - _fixedWidth);
    setOnEach({_trImage, _mrImage, _brImage}, &Layoutable::setX, total + _rightDX);
}

void Slice9Image::layOutVertically()
{
    const int total = scaledLength(_normalHeight, _scaleY);
    if (total < _fixedHeight)
        return;
    // The corners are left out here, which keeps their height; the rows below only move.
    setOnEach({_mlImage, _mmImage, _mrImage}, &Layoutable::setHeight, total - _fixedHeight);
    setOnEach({_blImage, _bmImage, _brImage}, &Layoutable::setY, total + _bottomDY);
}

void Slice9Image::extractUsersAndTextures(std::vector<Ref<ITexturesUser>>& users, ITextureRegistry& registry)
{
    users.emplace_back(this);
    // Registers the whole texture and not the nine cuts, which updateTextures() can make again
    // from it.
    registry.addSourceTexture(_sourceTexture);
}

void Slice9Image::updateTextures(ITextureRegistry& registry)
{
    _sourceTexture = registry.getDestTexture(_sourceTexture);
    // Sizes and positions are not worked out again, so the replacement must hold the same picture
    // at the same coordinates. Mirrored parts keep their flip, which lies in their scale and not
    // in the texture.
    for (const Part& part : {_tlImage, _tmImage, _trImage, _mlImage, _mmImage, _mrImage, _blImage, _bmImage, _brImage})
        if (part)
            part->setTexture(
                gpu::Texture::fromTexture(_sourceTexture, part->texture().as<gpu::SubTexture>()->region()));
}

} // namespace mq::display
