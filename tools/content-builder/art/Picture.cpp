/*
 * Rasterises one picture element: its SVG goes through librsvg, then its figures are painted on
 * the same canvas, then the result is trimmed if asked. svgOf and the figure painter are given the
 * same origin and scale, which is what keeps both kinds of drawing aligned. Errors on the way are
 * rethrown with the picture's name in front.
 */
#include "art/Picture.h"

#include "art/GObjectPtr.h"
#include "art/SvgShorthands.h"
#include "figure/FigurePainter.h"
#include "language/Attributes.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace mq::builder {

namespace {

bool isFigure(pugi::xml_node node)
{
    return node.name() == std::string_view("figure");
}

std::string svgOf(pugi::xml_node element, const Picture& picture, double scale)
{
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // Uses the rounded frame divided by the scale, not the declared size, so that a unit stays
    // exactly `scale` pixels. A width of 10.3 at scale 2 gives 21 pixels and a view 10.5 wide. A
    // centred picture of 100 by 50 gets the view "-50 -25 100 50".
    svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", -picture.originX, -picture.originY,
                                                  picture.frame.width / scale, picture.frame.height / scale)
                                          .c_str();
    svg.append_attribute("stroke-linejoin") = "round";
    svg.append_attribute("stroke-linecap") = "round";
    for (const auto child : element)
        svg.append_copy(child);
    // Figures are no SVG and are painted separately. They are removed from this copy only, as
    // drawPicture still finds them in the source element, and before the shorthands are lowered.
    while (const pugi::xml_node figure = svg.find_node(isFigure))
        figure.parent().remove_child(figure);
    lowerShorthands(svg);
    return xmlText(svg);
}

void rasterise(const std::string& svg, Canvas& canvas)
{
    g_autoptr(GError) error = nullptr;
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
        throw std::runtime_error(error->message);
}

/// Keeps one clear pixel around what is visible, so that the picture's edge is still filtered smoothly.
void trim(Picture& picture)
{
    // Visible pixels from x 5, 10 wide, are stored as 12 columns from x 4. The frame takes on that
    // corner but keeps the full size, and the clamps stop at the picture's own edges.
    const Box visible = picture.canvas.visibleBox();
    const int left = std::max(visible.x - 1, 0);
    const int top = std::max(visible.y - 1, 0);
    const int right = std::min(visible.x + visible.width + 1, picture.frame.width);
    const int bottom = std::min(visible.y + visible.height + 1, picture.frame.height);
    picture.canvas = picture.canvas.cropped({left, top, right - left, bottom - top});
    picture.frame.x = left;
    picture.frame.y = top;
}

} // namespace

Picture drawPicture(pugi::xml_node element, double scale)
{
    Picture picture;
    // Read outside the try block, because the handler needs the name for its message.
    picture.name = textOf(element, "name");
    try {
        const auto [width, height] = pairOf(element, "size");
        picture.frame = {0, 0, static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale))};
        const bool centred = element.attribute("origin").value() == std::string_view("center");
        std::tie(picture.originX, picture.originY) =
            centred ? std::pair(picture.frame.width / scale / 2, picture.frame.height / scale / 2)
                    : pairOf(element, "origin", {0, 0});
        picture.canvas = Canvas(picture.frame.width, picture.frame.height);
        rasterise(svgOf(element, picture, scale), picture.canvas);
        // Figures come after the whole SVG, so they lie on top of it wherever they stand in the
        // element.
        for (const auto& figure : element.select_nodes(".//figure"))
            paintFigure(readFigure(figure.node()), picture.canvas, picture.originX, picture.originY, scale);
        // Trimming has to be last, since the figures are placed by coordinates of the untrimmed
        // canvas.
        if (numberOf(element, "trim", 0) != 0)
            trim(picture);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("picture {}: {}", picture.name, error.what()));
    }
    return picture;
}

} // namespace mq::builder
