#pragma once

#include "platform/gpu/TextCompositor.h"

#include <map>

namespace mq::gpu {

/// Glyphs cut from one texture, and their layout: kerning, wrapping and alignment.
///
/// Characters without a glyph are left out, and so are lines after the first that do not fit the box's height.
class BitmapFont : public Object, public ITextCompositor {
public:
    /// The name of the small built-in font.
    static constexpr const char* MINI = "mini";

    struct Glyph {
        /// In the texture.
        Rectangle region;
        /// From the pen, at the top of the line, to the region's corner.
        Point offset;
        double advance = 0;
    };

    BitmapFont(Ref<Texture> texture, std::string name, double size, double lineHeight);
    /// Reads <font> with <info face size>, <common lineHeight>, <chars><char id x y width height xoffset yoffset
    /// xadvance> and <kernings><kerning first second amount>. Throws, naming `source`, when that is not what it is.
    static Ref<BitmapFont> fromXml(Ref<Texture> texture, std::string_view xml, std::string_view source = "font");

    /// Under its own name; replaces a font of that name.
    static void registerFont(const Ref<BitmapFont>& font);
    static void unregisterFont(const std::string& name);
    /// Empty for an unknown name. MINI is always there.
    static Ref<BitmapFont> find(const std::string& name);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    void addGlyph(char32_t character, const Glyph& glyph) { _glyphs[character] = glyph; }

    void fillMeshBatch(MeshBatch& meshBatch, double width, double height, std::string_view text,
                       const TextFormat& format, TextOptions& options) override;

private:
    struct Line;

    std::vector<Line> breakIntoLines(std::u32string_view text, double maxWidth, bool kerning) const;
    /// Sets as much of a paragraph as fits on one line, and takes that off its front.
    Line takeLine(std::u32string_view& paragraph, double maxWidth, bool kerning) const;

    Ref<Texture> _texture;
    std::string _name;
    double _size;
    double _lineHeight;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace mq::gpu
