/*
 * Turns colour transforms and distance-field effects into the values that the styles hold. Offsets
 * are kept as fractions of a full channel and scaled back for the colour matrix. Outline, glow and
 * drop shadow share one set of field values, so setting one replaces another, while the shape's
 * own threshold and softness carry over.
 */
#include "platform/gpu/MeshStyle.h"

#include <algorithm>

namespace mq::gpu {

namespace {

constexpr double FULL_CHANNEL = 255;

} // namespace

ColorOffsetStyle::ColorOffsetStyle(const ColorTransform& transform)
{
    setTransform(transform);
}

void ColorOffsetStyle::setTransform(const ColorTransform& transform)
{
    redOffset = transform.redOffset / FULL_CHANNEL;
    greenOffset = transform.greenOffset / FULL_CHANNEL;
    blueOffset = transform.blueOffset / FULL_CHANNEL;
    alphaOffset = transform.alphaOffset / FULL_CHANNEL;
    _multipliers = transform;
}

bool ColorOffsetStyle::hasOffsetsOf(const ColorTransform& transform) const
{
    // Multipliers are not compared: transforms that differ only in them still match.
    return redOffset == transform.redOffset / FULL_CHANNEL && greenOffset == transform.greenOffset / FULL_CHANNEL &&
           blueOffset == transform.blueOffset / FULL_CHANNEL && alphaOffset == transform.alphaOffset / FULL_CHANNEL;
}

ColorMatrix ColorOffsetStyle::colorMatrix() const
{
    ColorTransform transform = _multipliers;
    // The stored transform supplies the multipliers; its offsets give way to the current fields.
    transform.redOffset = redOffset * FULL_CHANNEL;
    transform.greenOffset = greenOffset * FULL_CHANNEL;
    transform.blueOffset = blueOffset * FULL_CHANNEL;
    transform.alphaOffset = alphaOffset * FULL_CHANNEL;
    return ColorMatrix::fromTransform(transform);
}

void DistanceFieldStyle::setupOutline(double width, std::uint32_t color, double alpha)
{
    // Threshold 0.5 and width 0.2 put the outline's edge at 0.3. The lower bound keeps half the
    // softness between the edge and zero.
    const double edge = std::max(_field.threshold - width, _field.softness / 2);
    _field = {_field.threshold, _field.softness, edge, _field.softness, color, alpha};
}

void DistanceFieldStyle::setupGlow(double blur, std::uint32_t color, double alpha)
{
    setupDropShadow(blur, 0, 0, color, alpha);
}

void DistanceFieldStyle::setupDropShadow(double blur, double offsetX, double offsetY, std::uint32_t color, double alpha)
{
    // It fades out from the shape's edge, and has to be gone where the field ends.
    const double reach = std::min(2 * blur, _field.threshold);
    // With threshold 0.5, a blur of 0.2 reaches 0.4 and is centred on 0.3, fading from 0.5 to 0.1.
    // A blur of 0.4 is held to a reach of 0.5, ending at 0.
    _field = {_field.threshold, _field.softness, _field.threshold - reach / 2, reach, color, alpha, {offsetX, offsetY}};
}

} // namespace mq::gpu
