#include "platform/gpu/Painter.h"

#include "platform/core/ScopeExit.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mq::gpu {

namespace {

/// Below this many pixels a texel, bilinear filtering skips so many texels that a picture shimmers.
constexpr double MIPMAP_BELOW_SCALE = 0.4;
/// Of a vertex's colour, red in the lowest byte.
constexpr std::uint32_t COLOR_CHANNELS = 0x00FFFFFF;
constexpr std::uint32_t ALPHA_CHANNEL = 0xFF000000;
/// How many reads ahead of the walk a pass over the window asks for memory: enough to cover the wait for memory with
/// the drawing of what comes before, few enough that what comes has not been pushed out again when it is read.
constexpr std::size_t READS_AHEAD = 12;
constexpr std::size_t CACHE_LINE = 64;
/// Of a texture: its sizes, its root, and where its picture lies in the root and on a page.
constexpr std::size_t TEXTURE_BYTES_READ = 192;

void prefetch(const char* start, std::size_t bytes)
{
    for (std::size_t offset = 0; offset < bytes; offset += CACHE_LINE)
        __builtin_prefetch(start + offset);
}

std::uint32_t vertexColor(std::uint32_t rgb, double alpha)
{
    // Most quads are opaque, and a channel times 1 needs no rounding.
    if (alpha == 1)
        return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16 | 0xFFu << 24;
    // Half away from zero, as lround() would, for a product that is never negative: its whole part and the rest are
    // exact, and a call into the maths library for each channel of each quad is not.
    const auto channel = [alpha](std::uint32_t value) {
        const double product = (value & 0xFF) * alpha;
        const auto whole = static_cast<std::uint32_t>(product);
        return whole + static_cast<std::uint32_t>(product - whole >= 0.5);
    };
    return channel(rgb >> 16) | channel(rgb >> 8) << 8 | channel(rgb) << 16 | channel(0xFF) << 24;
}

/// `inner` is given in fractions of `outer`.
Rectangle partOf(const Rectangle& outer, const Rectangle& inner)
{
    return {outer.x + inner.x * outer.width, outer.y + inner.y * outer.height, inner.width * outer.width,
            inner.height * outer.height};
}

/// The reverse of partOf().
Rectangle fractionsOf(const Rectangle& outer, const Rectangle& part)
{
    return {(part.x - outer.x) / outer.width, (part.y - outer.y) / outer.height, part.width / outer.width,
            part.height / outer.height};
}

/// Turns a quad's texture coordinates into its root texture's, and cuts away what lies in trimmed margins. False
/// when nothing is left.
bool aimAtRoot(MeshQuad& quad, const Texture& texture)
{
    const Rectangle whole{0, 0, texture.width(), texture.height()};
    if (texture.content() != whole) {
        const Rectangle wanted = partOf(whole, quad.texCoords);
        const Rectangle present = wanted.intersection(texture.content());
        if (present.isEmpty())
            return false;
        quad.place = partOf(quad.place, fractionsOf(wanted, present));
        quad.texCoords = fractionsOf(texture.content(), present);
    }
    quad.texCoords = partOf(texture.rootArea(), quad.texCoords);
    return !whole.isEmpty();
}

/// False for NaN too, so that an object with a broken transform is skipped.
bool overlaps(const Rectangle& box, const Rectangle& clip)
{
    return box.x < clip.right() && box.right() > clip.x && box.y < clip.bottom() && box.bottom() > clip.y;
}

/// Goes by the axis that is reduced less, so that a squeezed bar stays sharp along its other one.
int mipmapLevelOf(const MeshQuad& quad, const Matrix& matrix, const RootTexture& root)
{
    const auto square = [](double value) { return value * value; };
    const double across = quad.place.width / (quad.texCoords.width * root.pixelWidth());
    const double down = quad.place.height / (quad.texCoords.height * root.pixelHeight());
    const double scaleSquared = std::max(square(across) * (square(matrix.a) + square(matrix.b)),
                                         square(down) * (square(matrix.c) + square(matrix.d)));
    return scaleSquared < square(MIPMAP_BELOW_SCALE / 2) ? 2 : scaleSquared < square(MIPMAP_BELOW_SCALE) ? 1 : 0;
}

void writeCorners(Renderer::Vertex* corners, const MeshQuad& quad, const Matrix& matrix, std::uint32_t color,
                  float mipmapLevel, const std::array<std::int16_t, 4>& pagePlace)
{
    const auto corner = [&](double x, double y, double u, double v) {
        const Point point = matrix.transformPoint({x, y});
        return Renderer::Vertex{.x = static_cast<float>(point.x),
                                .y = static_cast<float>(point.y),
                                .u = static_cast<float>(u),
                                .v = static_cast<float>(v),
                                .color = color,
                                .mipmapLevel = mipmapLevel,
                                .pagePlace = pagePlace};
    };
    const Rectangle& place = quad.place;
    const Rectangle& uv = quad.texCoords;
    corners[0] = corner(place.x, place.y, uv.x, uv.y);
    corners[1] = corner(place.right(), place.y, uv.right(), uv.y);
    corners[2] = corner(place.x, place.bottom(), uv.x, uv.bottom());
    corners[3] = corner(place.right(), place.bottom(), uv.right(), uv.bottom());
}

struct PassesRunning {
    int count = 0;
    std::vector<Ref<DisplayObject>> leftTheTree;
};

PassesRunning& passesRunning()
{
    static PassesRunning passes;
    return passes;
}

} // namespace

void Painter::keepUntilPassEnds(const Ref<DisplayObject>& object)
{
    if (PassesRunning& passes = passesRunning(); passes.count > 0)
        passes.leftTheTree.push_back(object);
}

void Painter::paintWindow(int width, int height, const Handler<Painter&>& drawing)
{
    Renderer::instance().setTarget({0, width, height});
    Renderer::instance().clear(1);
    _predicts = true;
    const ScopeExit keep([this] {
        _predicts = false;
        std::swap(_reads, _readsBefore);
        _reads.clear();
    });
    for (std::size_t i = 0; i < std::min(READS_AHEAD, _readsBefore.size()); ++i)
        prefetch(_readsBefore[i].start, _readsBefore[i].bytes);
    runPass(width, height, drawing);
    Renderer::instance().handOver();
}

void Painter::predictFrom(const void* start, std::size_t bytes)
{
    _reads.push_back({static_cast<const char*>(start), bytes});
    if (const std::size_t ahead = _reads.size() - 1 + READS_AHEAD; ahead < _readsBefore.size())
        prefetch(_readsBefore[ahead].start, _readsBefore[ahead].bytes);
}

void Painter::paintTexture(RenderTexture& texture, const Handler<Painter&>& drawing)
{
    Renderer& renderer = Renderer::instance();
    const auto previous = renderer.setTarget({texture.bind(0), texture.pixelWidth(), texture.pixelHeight()});
    const ScopeExit restore([&] { renderer.setTarget(previous); });
    runPass(texture.pixelWidth(), texture.pixelHeight(), drawing);
}

void Painter::runPass(int width, int height, const Handler<Painter&>& drawing)
{
    PassesRunning& passes = passesRunning();
    ++passes.count;
    const ScopeExit forget([this, &passes] {
        _filters.clear();
        _deferred.clear();
        _drawnLayers.clear();
        _layerScope = nullptr;
        // What their destructors take out of the tree goes at once, as no pass runs by then.
        if (--passes.count == 0)
            passes.leftTheTree.clear();
    });
    _state = {.clip = {0, 0, static_cast<double>(width), static_cast<double>(height)}};
    drawing(*this);
    Renderer::instance().flush();
}

void Painter::drawObject(DisplayObject& object)
{
    noteRead(&object, DisplayObject::BYTES_READ_FIRST);
    // A hidden object's matrix would be worked out for nothing.
    if (object.visible() && object.alpha() != 0)
        drawShown(object, object.transformationMatrix(), 1);
}

void Painter::drawObject(DisplayObject& object, const Matrix& matrix, double alpha)
{
    noteRead(&object, DisplayObject::BYTES_READ_FIRST);
    if (object.visible() && object.alpha() != 0)
        drawShown(object, matrix, alpha);
}

void Painter::drawShown(DisplayObject& object, const Matrix& matrix, double alpha)
{
    const State outer = _state;
    const ScopeExit restore([&] { _state = outer; });
    _state.matrix = matrix.then(outer.matrix);
    _state.alpha *= object.alpha() * alpha;
    if (object.blendMode() != BlendMode::Auto)
        _state.blendMode = object.blendMode();
    if (const std::optional<Rectangle>& mask = object.mask())
        _state.clip = outer.clip.intersection(_state.matrix.transformBounds(*mask));
    if (object.filter())
        _state.filter = addFilter(*object.filter(), outer.filter);

    if (object.renderLayer() && isStillToCome(*object.renderLayer()))
        _deferred.push_back({object.renderLayer(), &object, _state});
    else if (!_state.clip.isEmpty())
        object.render(*this);
}

bool Painter::isStillToCome(const RenderLayer& layer) const
{
    return std::find(_drawnLayers.begin(), _drawnLayers.end(), &layer) == _drawnLayers.end() &&
           (!_layerScope || layer.isWithin(_layerScope));
}

void Painter::drawLayer(const RenderLayer& layer)
{
    _drawnLayers.push_back(&layer);
    const State own = _state;
    // By index: what is drawn here may defer its own children to a later layer.
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        if (_deferred[i].layer != &layer)
            continue;
        _state = _deferred[i].state;
        _state.clip = _state.clip.intersection(own.clip);
        if (layer.filter())
            _state.filter =
                addFilter(_state.filter < 0 ? *layer.filter() : _filters[_state.filter].then(*layer.filter()), -1);
        if (!_state.clip.isEmpty())
            _deferred[i].object->render(*this);
    }
    _state = own;
}

int Painter::addFilter(const ColorMatrix& inner, int outer)
{
    _filters.push_back(outer < 0 ? inner : inner.then(_filters[outer]));
    return static_cast<int>(_filters.size()) - 1;
}

void Painter::drawQuads(const Mesh& mesh, std::span<const MeshQuad> quads)
{
    const Texture* texture = mesh.texture().get();
    if (texture)
        noteRead(texture, TEXTURE_BYTES_READ);
    // A picture on a shared page is drawn from the page, with the coordinates of its own root.
    const Texture::PagePlace* onPage = texture ? texture->pagePlace() : nullptr;
    Renderer::Look look{texture ? (onPage ? onPage->page : texture->root()) : nullptr, _state.blendMode, _state.clip};
    if (look.texture && (look.texture->isDisposed() || texture->root()->isDisposed()))
        return;
    std::array<std::int16_t, 4> pagePlace{};
    if (onPage)
        pagePlace = {static_cast<std::int16_t>(texture->root()->pixelWidth()),
                     static_cast<std::int16_t>(texture->root()->pixelHeight()), static_cast<std::int16_t>(onPage->x),
                     static_cast<std::int16_t>(onPage->y)};

    double alpha = _state.alpha;
    std::optional<ColorMatrix> recolouring;
    if (mesh.style() || _state.filter >= 0) {
        recolouring = mesh.style() ? mesh.style()->colorMatrix() : ColorMatrix();
        if (_state.filter >= 0)
            recolouring = recolouring->then(_filters[_state.filter]);
        alpha *= std::exchange(recolouring->opacity, 1.0f);
        look.colorMatrix = recolouring == ColorMatrix() ? nullptr : &*recolouring;
        look.distanceField = mesh.style() ? mesh.style()->distanceField() : nullptr;
    }
    if (!(alpha > 0))
        return;
    alpha = std::min(alpha, 1.0);
    // Where the target's alpha is 1 everywhere, adding a colour is blending it normally with its alpha taken as 0: the
    // target becomes colour + target x (1 - 0), to the bit, and its alpha stays 1 either way. So such quads join the
    // runs of normal ones. Not under a colour matrix, which keeps colour within alpha, nor a distance field.
    const bool addsAsNormal = look.blendMode == BlendMode::Add && Renderer::instance().target().isOpaque &&
                              !look.colorMatrix && !look.distanceField;
    if (addsAsNormal)
        look.blendMode = BlendMode::Normal;
    const std::uint32_t keptChannels = addsAsNormal ? COLOR_CHANNELS : COLOR_CHANNELS | ALPHA_CHANNEL;

    Matrix matrix = _state.matrix;
    if (mesh.pixelSnapping()) {
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }

    Renderer& renderer = Renderer::instance();
    for (MeshQuad quad : quads) {
        if (texture && !aimAtRoot(quad, *texture))
            continue;
        const Rectangle bounds = matrix.transformBounds(quad.place);
        if (!overlaps(bounds, look.clip))
            continue;
        const int level = texture ? mipmapLevelOf(quad, matrix, *texture->root()) : 0;
        // The page's copies are not those of the picture's atlas for every atlas: what has been drawn small is told.
        if (onPage)
            texture->root()->noteDrawnOnPage(level);
        writeCorners(renderer.addQuad(look, level, bounds), quad, matrix, vertexColor(quad.color, alpha) & keptChannels,
                     static_cast<float>(level), pagePlace);
    }
}

} // namespace mq::gpu
