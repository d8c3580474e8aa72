/*
 * Rewrites the shorthand attributes and elements of a drawing into plain SVG, in place. Lowering
 * walks the tree from the leaves up, so an element's children are already plain SVG when it is
 * rewritten itself. Gradients, blurs and clips become numbered definitions in one defs element and
 * are referred to by id. The elements sorted, outline and clip turn into ordinary groups.
 */
#include "art/SvgShorthands.h"

#include "language/Attributes.h"
#include "language/Datum.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace mq::builder {

namespace {

// A paint value that starts with the prefix becomes a gradient of this tag; the geometry lists
// attribute names and values in turn.
struct GradientKind {
    std::string_view prefix;
    const char* tag;
    const char* geometry;
};

constexpr GradientKind GRADIENT_KINDS[] = {
    {"down(", "linearGradient", "x2 0 y2 1"},
    {"across(", "linearGradient", "x2 1 y2 0"},
    {"slant(", "linearGradient", "x2 1 y2 1"},
    {"radial(", "radialGradient", "r 0.5"},
    {"ball(", "radialGradient", "cx 0.36 cy 0.28 r 0.8"},
};

void set(pugi::xml_node element, const char* name, const std::string& value)
{
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)) = value.c_str();
}

void setAll(pugi::xml_node element, std::string_view namesAndValues)
{
    const auto words = split(namesAndValues);
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        set(element, words[i].c_str(), words[i + 1]);
}

// A copy of the list, so that callers can move, remove or add children while looping over it.
std::vector<pugi::xml_node> childrenOf(pugi::xml_node element)
{
    return {element.begin(), element.end()};
}

void lowerPlacement(pugi::xml_node element)
{
    std::string transform;
    // SVG applies the rightmost transform first, so a drawing is scaled, then rotated, then moved,
    // and its own transform comes before all three. With at "10 20" and scale "2" the result
    // begins "translate(10 20) scale(2)".
    for (const auto& [name, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
        if (const auto attribute = element.attribute(name)) {
            transform += fmt::format("{}({}) ", function, attribute.value());
            element.remove_attribute(attribute);
        }
    }
    if (!transform.empty())
        set(element, "transform", transform + element.attribute("transform").value());
}

void sortByDepth(pugi::xml_node group)
{
    auto children = childrenOf(group);
    // Later siblings are painted on top, so the greatest depth ends up in front. A child without a
    // depth counts as 0, and equals keep their order.
    std::ranges::stable_sort(children, {}, [](pugi::xml_node child) { return numberOf(child, "depth", 0); });
    for (const auto child : children)
        group.append_move(child);
    group.set_name("g");
}

/// Paints a copy of a drawing in one colour and `growth` units fatter. Translucent shapes are light and shade, not
/// body.
void makeSilhouette(pugi::xml_node parent, const std::string& color, double growth, double strokeWidth, bool stroked)
{
    for (auto element : childrenOf(parent)) {
        if (element.attribute("opacity") || element.attribute("filter") || element.attribute("clip-path")) {
            parent.remove_child(element);
            continue;
        }
        // The stroke and its width must be read before they are overwritten below. Both are passed
        // down as they were, since children inherit them: a stroke 2 wide grown by 3 becomes 8,
        // and a shape without one gets 6.
        const auto stroke = element.attribute("stroke");
        const bool hasStroke = stroke ? stroke.value() != std::string_view("none") : stroked;
        const double width = numberOf(element, "stroke-width", strokeWidth);
        if (const auto fill = element.attribute("fill"); fill && fill.value() != std::string_view("none"))
            set(element, "fill", color);
        set(element, "stroke", color);
        set(element, "stroke-width", Datum((hasStroke ? width : 0) + 2 * growth).text());
        makeSilhouette(element, color, growth, width, hasStroke);
    }
}

void lowerOutline(pugi::xml_node group)
{
    // Listed before the silhouette is added, so that it does not get copied into itself.
    const auto drawing = childrenOf(group);
    const std::string color = textOf(group, "color");
    pugi::xml_node silhouette = group.prepend_child("g");
    for (const auto element : drawing)
        silhouette.append_copy(element);
    set(silhouette, "fill", color);
    // A width of 1 and no stroke are SVG's own defaults.
    makeSilhouette(silhouette, color, numberOf(group, "width"), 1, false);
    // Prepending puts the dropped copy beneath the silhouette, which in turn lies beneath the
    // drawing.
    if (const auto drop = group.attribute("drop"); drop.as_double() != 0)
        set(group.prepend_copy(silhouette), "transform", fmt::format("translate(0 {})", drop.value()));
    group.set_name("g");
}

class Lowering {
public:
    explicit Lowering(pugi::xml_node svg) : _definitions(svg.prepend_child("defs")) {}

    void lower(pugi::xml_node element)
    {
        // Children go first: an outline then copies finished shapes, and a blur inside it is
        // already a filter, by which makeSilhouette knows to leave it out.
        for (const auto child : childrenOf(element))
            lower(child);

        const std::string_view tag = element.name();
        // Filter primitives have attributes of their own with these names, such as the scale of
        // feDisplacementMap, and must keep them.
        if (!tag.starts_with("fe"))
            lowerPlacement(element);
        lowerGradient(element.attribute("fill"));
        lowerGradient(element.attribute("stroke"));
        if (element.attribute("blur"))
            lowerBlur(element);
        if (tag == "sorted")
            sortByDepth(element);
        else if (tag == "outline")
            lowerOutline(element);
        else if (tag == "clip")
            lowerClip(element);
    }

private:
    /// Adds a definition and returns it with the reference that uses it.
    std::pair<pugi::xml_node, std::string> define(const char* tag)
    {
        // One counter serves all kinds of definition, so no two get the same id.
        const pugi::xml_node definition = _definitions.append_child(tag);
        const std::string id = fmt::format("shorthand{}", ++_count);
        set(definition, "id", id);
        return {definition, fmt::format("url(#{})", id)};
    }

    void lowerGradient(pugi::xml_attribute paint)
    {
        const std::string_view text = paint.value();
        // A missing attribute reads as empty text and matches no prefix, so callers need not test
        // for it.
        const auto* kind =
            std::ranges::find_if(GRADIENT_KINDS, [&](const auto& k) { return text.starts_with(k.prefix); });
        if (kind == std::end(GRADIENT_KINDS))
            return;
        auto [gradient, reference] = define(kind->tag);
        setAll(gradient, kind->geometry);
        const auto stops = split(text.substr(kind->prefix.size()), ",)");
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const auto words = split(stops[i]);
            // Stops without an offset are spread evenly by position: three colours get 0, 0.5 and
            // 1.
            const Datum evenOffset = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
            const pugi::xml_node stop = gradient.append_child("stop");
            set(stop, "stop-color", words.at(0));
            set(stop, "offset", words.size() > 1 ? words[1] : evenOffset.text());
        }
        paint = reference.c_str();
    }

    void lowerBlur(pugi::xml_node element)
    {
        auto [filter, reference] = define("filter");
        // The filter's region is measured in bounding boxes, so this leaves one whole box of room
        // on each side for the blur to spread. Filters would otherwise compute in linear RGB.
        setAll(filter, "x -1 y -1 width 3 height 3 color-interpolation-filters sRGB");
        set(filter.append_child("feGaussianBlur"), "stdDeviation", textOf(element, "blur"));
        set(element, "filter", reference);
    }

    void lowerClip(pugi::xml_node group)
    {
        auto [clipPath, reference] = define("clipPath");
        // The first child is the clipping shape. It is copied, so the original stays in the group
        // and is painted beneath the clipped rest. An empty group fails here, before the span
        // below skips its first child.
        if (!clipPath.append_copy(group.first_child()))
            throw std::runtime_error("<clip> needs a shape");
        // Taken before the inner group is appended, so that it is not moved into itself.
        const auto children = childrenOf(group);
        pugi::xml_node inside = group.append_child("g");
        for (const auto child : std::span(children).subspan(1))
            inside.append_move(child);
        set(inside, "clip-path", reference);
        group.set_name("g");
    }

    pugi::xml_node _definitions;
    int _count = 0;
};

} // namespace

void lowerShorthands(pugi::xml_node svg)
{
    Lowering(svg).lower(svg);
}

} // namespace mq::builder
