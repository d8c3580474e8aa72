/*
 * Loads glyph tables from XML, keeps fonts in a registry by name, and turns text into textured
 * quads. Text is decoded, split at line ends and wrapped into lines; lines that overflow the box's
 * height are dropped and the rest are placed by alignment. Breaking works in the font's own size,
 * so the box width is divided by the scale beforehand and glyph positions are multiplied by it
 * afterwards.
 */
#include "platform/gpu/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/gpu/MiniFont.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace mq::gpu {

/// In the font's own size.
struct BitmapFont::Line {
    struct Placed {
        // Points into the font's glyph map, so a line must not outlive the font.
        const Glyph* glyph;
        double penX;
    };

    std::vector<Placed> glyphs;
    /// Up to the right edge of the last glyph that shows.
    double width = 0;
};

namespace {

std::map<std::string, Ref<BitmapFont>>& registeredFonts()
{
    // Built on first use. It holds references, so a registered font lives at least until it is
    // replaced or unregistered.
    static std::map<std::string, Ref<BitmapFont>> fonts;
    return fonts;
}

/// The share of the free space that lies before the text.
template <class Align> double leadingShare(Align align)
{
    // Depends on the enumerators' values: 0 gives 0, 1 gives 0.5 (centred) and 2 gives 1.
    return static_cast<int>(align) / 2.0;
}

} // namespace

BitmapFont::BitmapFont(Ref<Texture> texture, std::string name, double size, double lineHeight)
    : _texture(std::move(texture)), _name(std::move(name)), _size(size), _lineHeight(lineHeight)
{
}

Ref<BitmapFont> BitmapFont::fromXml(Ref<Texture> texture, std::string_view xml, std::string_view source)
{
    const auto refusal = [source](std::string_view reason) {
        return Error(fmt::format("'{}' is not a readable bitmap font: {}", source, reason));
    };
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw refusal(parsed.description());

    const auto points = [&, scale = texture->scale()](pugi::xml_node node, const char* attribute) {
        // A missing attribute reads as 0 and passes; only infinities and NaN are refused here.
        // File values are in texture pixels, so 64 at a texture scale of 2 becomes 32.
        const double value = node.attribute(attribute).as_double();
        if (!std::isfinite(value))
            throw refusal(fmt::format("{} is no number", attribute));
        return value / scale;
    };
    const pugi::xml_node root = document.child("font");
    const std::string name = root.child("info").attribute("face").as_string();
    const double size = std::abs(points(root.child("info"), "size"));
    // A size of 0 must not get through, because fillMeshBatch() divides by it. XML without a font
    // element also ends here, with an empty name.
    if (name.empty() || size == 0)
        throw refusal("it has no face or no size");

    const auto font = create<BitmapFont>(texture, name, size, points(root.child("common"), "lineHeight"));
    for (const pugi::xml_node node : root.child("chars").children("char"))
        font->addGlyph(node.attribute("id").as_uint(),
                       {{points(node, "x"), points(node, "y"), points(node, "width"), points(node, "height")},
                        {points(node, "xoffset"), points(node, "yoffset")},
                        points(node, "xadvance")});
    for (const pugi::xml_node node : root.child("kernings").children("kerning"))
        font->_kernings[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
            points(node, "amount");
    return font;
}

void BitmapFont::registerFont(const Ref<BitmapFont>& font)
{
    registeredFonts()[font->name()] = font;
}

void BitmapFont::unregisterFont(const std::string& name)
{
    registeredFonts().erase(name);
}

Ref<BitmapFont> BitmapFont::find(const std::string& name)
{
    // The built-in font is made when it is first asked for, so one registered under its name
    // beforehand takes its place.
    if (name == MINI && !registeredFonts().contains(name))
        registerFont(createMiniFont());
    const auto found = registeredFonts().find(name);
    return found == registeredFonts().end() ? nullptr : found->second;
}

void BitmapFont::fillMeshBatch(MeshBatch& meshBatch, double width, double height, std::string_view text,
                               const TextFormat& format, TextOptions& options)
{
    const double scale = format.size > 0 ? format.size / _size : 1;
    const double maxWidth = options.wordWrap ? width / scale : std::numeric_limits<double>::infinity();
    std::vector<Line> lines = breakIntoLines(utf8::decode(text), maxWidth, format.kerning);

    // Leading is in the box's units, not scaled, and counts only between lines: with a line height
    // of 20, scale 0.5 and leading 2, the pitch is 12 and three lines take 34.
    const double linePitch = _lineHeight * scale + format.leading;
    const auto textHeight = [&] { return static_cast<double>(lines.size()) * linePitch - format.leading; };
    while (lines.size() > 1 && textHeight() > height)
        lines.pop_back();

    meshBatch.setTexture(_texture);
    double top = std::floor((height - textHeight()) * leadingShare(format.verticalAlign));
    for (const Line& line : lines) {
        const double left = std::floor((width - line.width * scale) * leadingShare(format.horizontalAlign));
        for (const auto& [glyph, penX] : line.glyphs) {
            const Rectangle& region = glyph->region;
            // The quad is in the box's units; its texture area is the region divided by the
            // texture's size, as fractions of the texture.
            meshBatch.addQuad({{left + (penX + glyph->offset.x) * scale, top + glyph->offset.y * scale,
                                region.width * scale, region.height * scale},
                               Matrix::scaling(1 / _texture->width(), 1 / _texture->height()).transformBounds(region),
                               format.color});
        }
        top += linePitch;
    }
}

std::vector<BitmapFont::Line> BitmapFont::breakIntoLines(std::u32string_view text, double maxWidth, bool kerning) const
{
    std::vector<Line> lines;
    // The comparison includes the end of the text, so empty text gives one empty line and a
    // trailing line end gives an empty last one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(U"\r\n", start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        // Runs at least once, so an empty paragraph still takes up a line.
        do
            lines.push_back(takeLine(paragraph, maxWidth, kerning));
        while (!paragraph.empty());
        start = end + (text.substr(end).starts_with(U"\r\n") ? 2 : 1);
    }
    return lines;
}

BitmapFont::Line BitmapFont::takeLine(std::u32string_view& paragraph, double maxWidth, bool kerning) const
{
    Line line;
    std::optional<Line> beforeLastBlank;
    std::size_t afterLastBlank = 0;
    double pen = 0;
    // With every advance and glyph width 10, "ab cd" in a width of 40 overflows at d, whose right
    // edge is 50. The line returned is "ab", 20 wide, and "cd" remains.
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t character = paragraph[i];
        // Remembers the line as it stood before the blank, even when the font has no glyph for
        // blanks. Leading blanks are no place to break; in a run of blanks the last one counts, so
        // the whole run vanishes at a break.
        if (character == U' ' && !line.glyphs.empty()) {
            beforeLastBlank = line;
            afterLastBlank = i + 1;
        }
        const auto found = _glyphs.find(character);
        if (found == _glyphs.end())
            continue;
        if (kerning && i > 0)
            if (const auto pair = _kernings.find({paragraph[i - 1], character}); pair != _kernings.end())
                pen += pair->second;

        const Glyph& glyph = found->second;
        if (character != U' ' && !glyph.region.isEmpty()) {
            const double right = pen + glyph.offset.x + glyph.region.width;
            // The first visible glyph is accepted however wide it is. Otherwise nothing would be
            // taken off the paragraph and breakIntoLines() would never end.
            if (right > maxWidth && !line.glyphs.empty()) {
                paragraph.remove_prefix(beforeLastBlank ? afterLastBlank : i);
                return beforeLastBlank.value_or(line);
            }
            line.glyphs.push_back({&glyph, pen});
            line.width = right;
        }
        // Blanks move the pen but not the line's width, so trailing ones do not shift aligned
        // text.
        pen += glyph.advance;
    }
    paragraph = {};
    return line;
}

} // namespace mq::gpu
