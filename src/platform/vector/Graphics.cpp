/*
 * Records drawing calls as a list of paths and replays that list to measure, hit-test and paint
 * the drawing. Starting a fill or a line style opens a path, and its index in _fill or _line lets
 * addStep append later steps to it. Bounds come from the steps alone, while covers and paint
 * rebuild a cairo path through trace. The pen is kept outside the paths, so a new style carries on
 * where the last step left it.
 */
#include "platform/vector/Graphics.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/DisplayObject.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace mq::vec {

namespace {

void traceEllipse(Canvas& canvas, const Rectangle& box)
{
    // The matrix must be back before the stroke, or the pen would be stretched along with the
    // circle.
    const Canvas::SavedState saved(canvas);
    // A box at 10, 20 of 40 by 20 scales the circle by 20 and 10 and centres it on 30, 30.
    const Matrix fromUnitCircle{box.width / 2, 0, 0, box.height / 2, box.center().x, box.center().y};
    if (!canvas.setToDevice(fromUnitCircle.then(canvas.toDevice())))
        return;
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(canvas.cairo());
    cairo_arc(canvas.cairo(), 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(canvas.cairo());
}

void setGradient(Canvas& canvas, const Gradient& gradient)
{
    const auto [from, to] = std::pair(gradient.from, gradient.to);
    cairo_pattern_t* pattern =
        gradient.kind == Gradient::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (to - from).length());
    // Colour 0xFF8000 gives red 1, green 128 / 255 and blue 0; ratio 51 puts the stop at 0.2.
    for (const Gradient::Stop& stop : gradient.stops) {
        const auto channel = [&](int shift) { return (stop.color >> shift & 0xFF) / 255.0; };
        cairo_pattern_add_color_stop_rgba(pattern, stop.ratio / 255.0, channel(16), channel(8), channel(0), stop.alpha);
    }
    // The context takes its own reference to the pattern, so the one from its creation is given up
    // right after.
    cairo_set_source(canvas.cairo(), pattern);
    cairo_pattern_destroy(pattern);
}

} // namespace

void Graphics::clear()
{
    _paths.clear();
    _fill.reset();
    _line.reset();
    _pen = {};
    _owner.invalidate();
}

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    beginFill(Path{color, alpha});
}

void Graphics::beginGradientFill(Gradient gradient)
{
    beginFill(Path{.gradient = std::move(gradient)});
}

// With a line style in force, that style is copied into a new path behind the fill in the list: a
// line at index 0 is followed by the fill at 1 and the line again at 2, and _line then points at
// 2.
void Graphics::beginFill(Path fill)
{
    fill.steps = {{Step::Kind::Move, {_pen.x, _pen.y}}};
    _fill = _paths.size();
    _paths.push_back(std::move(fill));
    // The outline of a figure lies on top of its fill.
    if (_line)
        beginLine(_paths[*_line]);
}

void Graphics::endFill()
{
    // Only the index goes; the path stays in the list and is still painted.
    _fill.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha)
{
    beginLine({.color = color, .alpha = alpha, .thickness = std::max(0.0, thickness)});
}

void Graphics::beginLine(Path line)
{
    line.steps = {{Step::Kind::Move, {_pen.x, _pen.y}}};
    _line = _paths.size();
    _paths.push_back(std::move(line));
}

void Graphics::lineStyle()
{
    _line.reset();
}

void Graphics::moveTo(double x, double y)
{
    addStep({Step::Kind::Move, {x, y}});
}

void Graphics::lineTo(double x, double y)
{
    addStep({Step::Kind::Line, {x, y}});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    addStep({Step::Kind::Rect, {x, y, width, height}});
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    addStep({Step::Kind::Ellipse, {x, y, width, height}});
}

void Graphics::drawCircle(double centerX, double centerY, double radius)
{
    drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

// Without a fill or line the step is recorded nowhere, but the pen still moves, so a moveTo before
// beginFill counts. After a rectangle or an ellipse the pen is at the top left corner of its box;
// bounds and trace follow the same rule.
void Graphics::addStep(Step step)
{
    for (const std::optional<std::size_t>& path : {_fill, _line}) {
        if (path)
            _paths[*path].steps.push_back(step);
    }
    _pen = step.box.topLeft();
    _owner.invalidate();
}

Rectangle Graphics::bounds() const
{
    Point min{Infinity, Infinity};
    Point max{-Infinity, -Infinity};
    for (const Path& path : _paths) {
        const double margin = path.thickness.value_or(0) / 2;
        const auto include = [&](Point point) {
            min = {std::min(min.x, point.x - margin), std::min(min.y, point.y - margin)};
            max = {std::max(max.x, point.x + margin), std::max(max.y, point.y + margin)};
        };
        Point pen;
        for (const Step& step : path.steps) {
            // A move alone does not widen the bounds. A line from 0, 0 to 10, 0 of thickness 4
            // gives a box at -2, -2 of 14 by 4.
            if (step.kind != Step::Kind::Move) {
                include(step.kind == Step::Kind::Line ? pen : step.box.topLeft());
                include({step.box.right(), step.box.bottom()});
            }
            pen = step.box.topLeft();
        }
    }
    // With nothing included, min is still infinite and the result is an empty rectangle.
    return min.x <= max.x ? Rectangle{min.x, min.y, max.x - min.x, max.y - min.y} : Rectangle{};
}

bool Graphics::covers(Point point) const
{
    if (_paths.empty() || !bounds().inflated(1, 1).contains(point))
        return false;
    // Cairo tests the path and not the pixels, so the smallest bitmap will do for the canvas.
    gpu::BitmapData unused(1, 1);
    Canvas canvas(unused);
    // Cairo counts a point on an edge as inside, which would let a shape take the pixel beside it.
    const Point inside = point + Point{0.01, 0.01};
    return std::ranges::any_of(_paths, [&](const Path& path) {
        trace(canvas, path);
        return (path.thickness ? cairo_in_stroke : cairo_in_fill)(canvas.cairo(), inside.x, inside.y);
    });
}

void Graphics::paint(Canvas& canvas) const
{
    for (const Path& path : _paths) {
        // paintLine leaves a changed matrix behind, which must not reach the next path.
        const Canvas::SavedState saved(canvas);
        if (path.thickness)
            paintLine(canvas, path, *path.thickness);
        else
            paintFill(canvas, path);
    }
}

void Graphics::trace(Canvas& canvas, const Path& path)
{
    cairo_t* const cairo = canvas.cairo();
    cairo_new_path(cairo);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_width(cairo, path.thickness.value_or(0));
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A move that no line follows must not leave a dot, so moves are made only when a line needs them.
    std::optional<Point> pendingMove;
    for (const auto& [kind, box] : path.steps) {
        if (kind == Step::Kind::Line) {
            if (pendingMove)
                cairo_move_to(cairo, pendingMove->x, pendingMove->y);
            pendingMove.reset();
            cairo_line_to(cairo, box.x, box.y);
            continue;
        }
        // After an ellipse cairo's current point is on its right edge, so a following line needs
        // this move to start at the pen.
        pendingMove = box.topLeft();
        if (kind == Step::Kind::Rect)
            cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
        else if (kind == Step::Kind::Ellipse)
            traceEllipse(canvas, box);
    }
}

void Graphics::paintFill(Canvas& canvas, const Path& path)
{
    trace(canvas, path);
    if (path.gradient)
        setGradient(canvas, *path.gradient);
    else
        canvas.setColor(path.color, path.alpha);
    cairo_fill(canvas.cairo());
}

void Graphics::paintLine(Canvas& canvas, const Path& path, double thickness)
{
    // A thin line along whole coordinates would smear over two rows of pixels.
    if (thickness <= 1)
        canvas.setToDevice(canvas.toDevice().then(Matrix::translation(0.5, 0.5)));
    // Cairo turns points into device coordinates as they are traced, but applies the line width
    // only when stroking. Resetting the matrix between the two keeps the figure in place and makes
    // a hairline one pixel wide, while thickness 1 at scale 5 gives five pixels.
    trace(canvas, path);
    if (thickness == 0) {
        canvas.setToDevice({});
        cairo_set_line_width(canvas.cairo(), 1);
    }
    canvas.setColor(path.color, path.alpha);
    cairo_stroke(canvas.cairo());
}

} // namespace mq::vec
