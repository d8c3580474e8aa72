/*
 * Renders a figure by casting one ray per sample into a depth buffer and composes the result onto
 * a Cairo canvas. paintFigure finds the area of whole pixels that the solids touch and exposes
 * every solid on a Film of that size. Only then can it draw outlines, because these compare the
 * final depths of neighbouring samples. Developing the film averages each block of samples into
 * one pixel.
 */
#include "figure/FigurePainter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace mq::builder {

namespace {

/// Samples along each side of a pixel.
constexpr int OVERSAMPLING = 3;
/// An edge in front of the figure's own body gets this share of the outline…
constexpr double INNER_LINE = 0.5;
/// …if it stands out by this many outline widths. What lies closer, such as an eye on a face, gets none.
constexpr double INNER_GAP = 1.5;
// Greater depth means nearer to the viewer, so any hit beats an empty sample, and an empty sample
// counts as behind every solid.
constexpr float FAR = -std::numeric_limits<float>::infinity();

Color mix(Color from, Color to, double share)
{
    return from + (to - from) * share;
}

// The bounds may run downwards: ramp(0.23, 0.3, 0.16) is -0.07 / -0.14 = 0.5. They must differ, or
// this divides by zero.
double ramp(double value, double from, double to)
{
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// A soft-edged band of shade, a gentle rise towards the light, one highlight and a rim of moonlight.
Color shade(const Solid& solid, Vector normal, Color ink)
{
    // This has length 1, so its product with a unit normal is a cosine from -1 to 1. Since y
    // points down, the negative y places the lamp above.
    constexpr Vector LAMP{-0.48, -0.64, 0.6};
    constexpr Color LAMPLIGHT{1, 0.98, 0.92};
    constexpr Color MOONLIGHT{0.7, 0.8, 1};
    if (solid.glows)
        return mix(solid.color, LAMPLIGHT, 0.55 * ramp(normal.z, 0.7, 1));
    const double lit = normal.dot(LAMP);
    // For example, lit = 0.1 is past the whole band and halfway along the wide slope, so the share
    // of ink is 0.22 + 0.24 * 0.5 = 0.34.
    Color color = mix(solid.color, ink, 0.22 * ramp(lit, 0.3, 0.16) + 0.24 * ramp(lit, 0.7, -0.5));
    color = mix(color, LAMPLIGHT, 0.14 * ramp(lit, 0.6, 1) + 0.16 * ramp(lit, 0.93, 0.96));
    return mix(color, MOONLIGHT, 0.3 * ramp(normal.x, 0.8, 0.98));
}

/// The samples that a solid may cover, with a margin, as far as they lie within `limits`.
Box boundsOf(const Placement& cube, double margin, Box limits)
{
    const auto range = [&](double Vector::* axis, int low, int length) {
        // The cube's corners are sums of its three axes with either sign, so the absolute parts
        // add up to the farthest reach on this picture axis.
        const double reach = std::abs(cube.x.*axis) + std::abs(cube.y.*axis) + std::abs(cube.z.*axis) + margin;
        // Clamping comes before the cast, so that a huge coordinate still fits an int. A solid
        // wholly outside the limits ends up with an empty range.
        const auto limited = [&](double at) { return static_cast<int>(std::clamp<double>(at, low, low + length)); };
        // The end is exclusive, hence the 1 before truncation: centre 10 and reach 3.5 give 6 to
        // 14, and sample 13 is the last.
        return std::pair(limited(cube.origin.*axis - reach), limited(cube.origin.*axis + reach + 1));
    };
    const auto [left, right] = range(&Vector::x, limits.x, limits.width);
    const auto [top, bottom] = range(&Vector::y, limits.y, limits.height);
    return {left, top, right - left, bottom - top};
}

/// The whole pixels around all solids and their outline, in samples.
Box areaOf(const Figure& figure, const Placement& toSamples, double outline, const Canvas& canvas)
{
    // These start inside out, so that the first solid sets them all. With no solids they stay that
    // way, and the maximum with 1 below still yields an area of one pixel.
    int left = canvas.width(), top = canvas.height(), right = 0, bottom = 0;
    const Box limits{0, 0, left * OVERSAMPLING, top * OVERSAMPLING};
    for (const Solid& solid : figure.solids) {
        const Box box = boundsOf(toSamples * solid.placement, outline, limits);
        left = std::min(left, box.x / OVERSAMPLING);
        top = std::min(top, box.y / OVERSAMPLING);
        right = std::max(right, (box.x + box.width) / OVERSAMPLING + 1);
        bottom = std::max(bottom, (box.y + box.height) / OVERSAMPLING + 1);
    }
    // Start and size are multiples of OVERSAMPLING, so develop() finds complete blocks and
    // paintFigure can divide back to pixels exactly.
    return {left * OVERSAMPLING, top * OVERSAMPLING, std::max(right - left, 1) * OVERSAMPLING,
            std::max(bottom - top, 1) * OVERSAMPLING};
}

/// A depth buffer over an area of samples.
class Film {
public:
    Film(Box area, Color ink) : _area(area), _ink(ink), _samples(static_cast<std::size_t>(area.width * area.height)) {}

    // The film keeps pointers to the solids, so the figure's list must neither move nor change
    // while the film is in use.
    void expose(const Solid& solid, const Placement& cube)
    {
        const Placement toCube = cube.inverse();
        const Box box = boundsOf(cube, 0, _area);
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                // The ray starts at the sample's centre on the plane z = 0 and runs away from the
                // viewer. An affine map keeps the distance along a line, so the negated distance
                // is the hit's z in samples, also for hits in front of that plane.
                const auto hit = solid.shape.hit(toCube.point({x + 0.5, y + 0.5, 0}), toCube.z * -1);
                Sample& sample = at(x - _area.x, y - _area.y);
                if (!hit || -hit->distance <= sample.depth)
                    continue;
                // Normals go through the transposed inverse; the placement itself would tilt them
                // off the surface under uneven scaling. Their length changes too, hence unit().
                const Color color = shade(solid, toCube.transposed(hit->normal).unit(), _ink);
                sample = {&solid, static_cast<float>(-hit->distance), pack(color)};
            }
        }
    }

    void outline(double width)
    {
        // The outermost samples are skipped because each sample looks at its four neighbours.
        for (int y = 1; y < _area.height - 1; ++y) {
            for (int x = 1; x < _area.width - 1; ++x) {
                const Sample& sample = at(x, y);
                const auto isBehind = [&](const Sample& other) {
                    return other.solid != sample.solid && other.depth < sample.depth - INNER_GAP * width;
                };
                // With a width of zero an edge may still be found, but inkAround then reaches only
                // the edge sample itself, which it never inks.
                if (sample.solid && (isBehind(at(x - 1, y)) || isBehind(at(x + 1, y)) || isBehind(at(x, y - 1)) ||
                                     isBehind(at(x, y + 1))))
                    inkAround(x, y, width);
            }
        }
    }

    Canvas develop()
    {
        Canvas picture(_area.width / OVERSAMPLING, _area.height / OVERSAMPLING);
        unsigned char* byte = cairo_image_surface_get_data(picture.surface());
        for (int y = 0; y < _area.height; y += OVERSAMPLING) {
            for (int x = 0; x < _area.width; x += OVERSAMPLING) {
                // Writing runs straight through the rows without a stride, which relies on pixels
                // of four bytes and rows without padding.
                const std::uint32_t pixel = average(x, y);
                std::memcpy(byte, &pixel, sizeof pixel);
                byte += sizeof pixel;
            }
        }
        // Cairo has to be told that the pixels were changed behind its back before it uses the
        // surface as a source.
        cairo_surface_mark_dirty(picture.surface());
        return picture;
    }

private:
    struct Sample {
        const Solid* solid = nullptr;
        float depth = FAR;
        std::uint32_t argb = 0;
    };

    static std::uint32_t pack(Color color)
    {
        const auto channel = [](double value) { return static_cast<std::uint32_t>(std::lround(value * 255)); };
        return 0xff000000 | channel(color.x) << 16 | channel(color.y) << 8 | channel(color.z);
    }

    Sample& at(int x, int y)
    {
        return _samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(_area.width) +
                        static_cast<std::size_t>(x)];
    }

    // Inks only what lies behind the edge's solid, so a line grows outwards and spares that solid.
    // Solid and depth of the samples stay as they are, so one line does not create or hide edges
    // for the next.
    void inkAround(int edgeX, int edgeY, double width)
    {
        const Sample edge = at(edgeX, edgeY);
        const std::uint32_t ink = pack(_ink);
        const int reach = static_cast<int>(width);
        for (int y = std::max(edgeY - reach, 0); y <= std::min(edgeY + reach, _area.height - 1); ++y) {
            for (int x = std::max(edgeX - reach, 0); x <= std::min(edgeX + reach, _area.width - 1); ++x) {
                Sample& sample = at(x, y);
                // At a width of 6 samples, ink spreads 6 over empty ground but 3 over another
                // solid, which must also lie more than 9 deeper.
                const double radius = sample.solid ? width * INNER_LINE : width;
                if (sample.solid != edge.solid && sample.depth < edge.depth - INNER_GAP * width &&
                    (x - edgeX) * (x - edgeX) + (y - edgeY) * (y - edgeY) <= radius * radius)
                    sample.argb = ink;
            }
        }
    }

    // Empty samples are all zero and count in the average, so colours come out premultiplied by
    // coverage, as Cairo expects: 3 opaque red samples of 9 give alpha 85 and red 85.
    std::uint32_t average(int left, int top)
    {
        constexpr int COUNT = OVERSAMPLING * OVERSAMPLING;
        std::uint32_t pixel = 0;
        for (const int shift : {0, 8, 16, 24}) {
            std::uint32_t sum = 0;
            for (int i = 0; i < COUNT; ++i)
                sum += at(left + i % OVERSAMPLING, top + i / OVERSAMPLING).argb >> shift & 0xff;
            pixel |= sum / COUNT << shift;
        }
        return pixel;
    }

    Box _area;
    Color _ink;
    std::vector<Sample> _samples;
};

} // namespace

void paintFigure(const Figure& figure, Canvas& canvas, double originX, double originY, double scale)
{
    // With 4 pixels a unit this is 12 samples a unit, so an origin of 10 units falls on sample
    // 120, which is pixel 40.
    const double density = scale * OVERSAMPLING;
    const Placement toSamples =
        Placement::scaling({density, density, density}) * Placement{.origin{originX, originY, 0}};
    const Box area = areaOf(figure, toSamples, figure.outline * density, canvas);

    Film film(area, figure.ink);
    for (const Solid& solid : figure.solids)
        film.expose(solid, toSamples * solid.placement);
    film.outline(figure.outline * density);

    const Canvas picture = film.develop();
    cairo_t* context = canvas.context();
    // Saving keeps the operator and the source set here from leaking into whatever is drawn on
    // this canvas next.
    cairo_save(context);
    cairo_set_operator(context, figure.inside ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_OVER);
    // In whole pixels of the canvas, any remainder of samples dropped.
    cairo_set_source_surface(context, picture.surface(), static_cast<int>(area.x / OVERSAMPLING),
                             static_cast<int>(area.y / OVERSAMPLING));
    cairo_paint(context);
    cairo_restore(context);
}

} // namespace mq::builder
