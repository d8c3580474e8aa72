#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mq::vec {

class Canvas;
class DisplayObject;

struct Gradient {
    enum class Kind { Linear, Radial };

    struct Stop {
        std::uint32_t color = 0;
        double alpha = 1;
        /// 0 at `from`, 255 at `to`.
        int ratio = 0;
    };

    Kind kind = Kind::Linear;
    /// The two ends of a linear gradient; the centre and any point on the circle of a radial one. Beyond them the
    /// outer stops go on.
    Point from;
    Point to;
    std::vector<Stop> stops;
};

/// The recorded drawing of a shape or a sprite. Figures take the fill and the line style in force; figures of one
/// fill cut holes into each other (even-odd). Whatever is drawn counts in the bounds and takes the mouse, also at
/// alpha 0.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : _owner(owner) {}

    /// Erases the drawing and forgets the fill and the line style.
    void clear();

    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(Gradient gradient);
    void endFill();
    /// Thickness 0 is a hairline: one pixel at any scale.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    /// No more lines.
    void lineStyle();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// The ellipse inside that rectangle.
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double centerX, double centerY, double radius);

    Rectangle bounds() const;
    bool covers(Point point) const;
    void paint(Canvas& canvas) const;

private:
    struct Step {
        enum class Kind { Move, Line, Rect, Ellipse };

        Kind kind;
        /// Without a size for Move and Line.
        Rectangle box;
    };

    /// A fill, or with a thickness a line.
    struct Path {
        std::uint32_t color = 0;
        double alpha = 1;
        std::optional<Gradient> gradient;
        std::optional<double> thickness;
        std::vector<Step> steps;
    };

    void beginFill(Path fill);
    void beginLine(Path line);
    void addStep(Step step);
    static void trace(Canvas& canvas, const Path& path);
    static void paintFill(Canvas& canvas, const Path& path);
    static void paintLine(Canvas& canvas, const Path& path, double thickness);

    DisplayObject& _owner;
    std::vector<Path> _paths;
    /// Indices of the paths that new figures are added to.
    std::optional<std::size_t> _fill;
    std::optional<std::size_t> _line;
    Point _pen;
};

} // namespace mq::vec
