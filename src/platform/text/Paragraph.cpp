/*
 * Shapes a paragraph with Pango, measures its lines and draws them with Cairo. Paragraphs come
 * from a cache of two generations that is keyed by text, styles and wrap width; on a miss the
 * constructor encodes the text, applies the styles and then measures. Callers count in characters
 * while Pango counts in UTF-8 bytes, so positions are converted on the way in and on the way out.
 */
#include "platform/text/Paragraph.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <unordered_map>

namespace mq::text {

namespace {

// A full generation replaces the older one, so the two together hold at most 1024 entries.
constexpr std::size_t PARAGRAPHS_PER_GENERATION = 512;
/// Keeps Pango's fixed-point coordinates within an int.
constexpr double MAX_LINE_WIDTH = 1'000'000;

// Negative widths become 0, since Pango takes a negative width to mean no wrapping. The upper
// limit gives 1,000,000 * 1024 = 1,024,000,000, which still fits an int.
int toPangoUnits(double pixels)
{
    return trunc32(std::clamp(pixels, 0.0, MAX_LINE_WIDTH) * PANGO_SCALE);
}

// Covers only the characters, the first size and the wrap width. Texts that differ in other styles
// share a hash, which is why a lookup must compare in full.
std::size_t hashOf(const StyledText& text, std::optional<double> wrapWidth)
{
    const std::hash<double> hashNumber;
    return std::hash<std::u32string>()(text.characters()) ^ hashNumber(text.styleAt(0).size) * 31 ^
           hashNumber(wrapWidth.value_or(-1));
}

// The range is in bytes and excludes its end. The list takes ownership of the attribute, so it
// must not be freed or inserted again.
void addAttribute(PangoAttrList* list, PangoAttribute* attribute, int beginByte, int endByte)
{
    attribute->start_index = beginByte;
    attribute->end_index = endByte;
    pango_attr_list_insert(list, attribute);
}

/// Colour emoji are pictures and have no outline.
bool hasOutlines(PangoFont* font)
{
    // A face without this table yields an empty blob, so the length decides. The blob is a
    // reference of our own and has to be destroyed.
    hb_blob_t* pictures =
        hb_face_reference_table(hb_font_get_face(pango_font_get_hb_font(font)), HB_TAG('C', 'B', 'D', 'T'));
    const bool hasPictures = hb_blob_get_length(pictures) > 0;
    hb_blob_destroy(pictures);
    return !hasPictures;
}

} // namespace

Ref<const Paragraph> Paragraph::shape(const StyledText& text, std::optional<double> wrapWidth)
{
    // Two generations: whatever is not asked for during a whole generation is dropped with the older one.
    using Generation = std::unordered_multimap<std::size_t, Ref<const Paragraph>>;
    static Generation current;
    static Generation older;

    const std::size_t hash = hashOf(text, wrapWidth);
    const auto findIn = [&](const Generation& generation) -> Ref<const Paragraph> {
        for (auto [entry, end] = generation.equal_range(hash); entry != end; ++entry) {
            if (entry->second->_wrapWidth == wrapWidth && entry->second->_text == text)
                return entry->second;
        }
        return nullptr;
    };

    if (Ref<const Paragraph> recent = findIn(current))
        return recent;
    // A paragraph found here is entered into the current generation again below, which carries it
    // over the next change of generations.
    Ref<const Paragraph> paragraph = findIn(older);
    if (!paragraph)
        paragraph = create<Paragraph>(text, wrapWidth);
    // The local reference keeps the paragraph alive when the generation it was found in is dropped
    // here.
    if (current.size() >= PARAGRAPHS_PER_GENERATION)
        older = std::exchange(current, {});
    current.emplace(hash, paragraph);
    return paragraph;
}

// Text, attributes and width must all be set before the lines are counted, because counting them
// makes Pango do the layout.
Paragraph::Paragraph(const StyledText& text, std::optional<double> wrapWidth)
    : _text(text), _wrapWidth(wrapWidth), _layout(pango_layout_new(shapingContext()), g_object_unref)
{
    std::string bytes;
    for (char32_t character : text.characters()) {
        // For "aé€" the offsets become 0, 1, 3 and, with the end added after the loop, 6.
        _byteOffsets.push_back(static_cast<int>(bytes.size()));
        utf8::append(bytes, character);
    }
    _byteOffsets.push_back(static_cast<int>(bytes.size()));

    pango_layout_set_text(_layout.get(), bytes.data(), _byteOffsets.back());
    pango_layout_set_auto_dir(_layout.get(), false);
    // Breaks between words, and inside a word only where it does not fit on a line by itself.
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(_layout.get(), wrapWidth ? toPangoUnits(*wrapWidth) : -1);
    applyStyles();

    const std::size_t lineCount = pango_layout_get_line_count(_layout.get());
    for (std::size_t line = 0; line < lineCount; ++line)
        _lines.push_back(measureLine(line));
}

void Paragraph::applyStyles()
{
    PangoAttrList* attributes = pango_attr_list_new();
    // A word broken across lines gets no hyphen, which would be a glyph without a character in the
    // text.
    addAttribute(attributes, pango_attr_insert_hyphens_new(false), 0, _byteOffsets.back());
    int begin = 0;
    // Runs store only their end, so each begins where the one before it ended. The colour 0x12AB34
    // is packed as red 0x12 and green 0xAB34, so two different 24-bit colours never give equal
    // attributes.
    for (const StyledText::Run& run : _text.runs()) {
        const int end = byteOf(run.end);
        addAttribute(attributes, pango_attr_font_desc_new(fontDescription(run.style)), begin, end);
        addAttribute(attributes, pango_attr_font_features_new(run.style.kerning ? "liga 0" : "liga 0, kern 0"), begin,
                     end);
        // Only there to end the glyph run where the style ends; drawing reads the colour from the style.
        addAttribute(attributes, pango_attr_foreground_new(run.style.color >> 16, run.style.color & 0xFFFF, 0), begin,
                     end);
        begin = end;
    }
    // In an empty paragraph the attributes cover nothing, and the font comes from here.
    pango_layout_set_font_description(_layout.get(), fontDescription(_text.styleAt(0)));
    pango_layout_set_attributes(_layout.get(), attributes);
    // The layout holds its own reference by now; this gives up ours.
    pango_attr_list_unref(attributes);
}

Paragraph::Line Paragraph::measureLine(std::size_t index) const
{
    const PangoLayoutLine* shaped = pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index));
    Line line{positionOf(shaped->start_index), positionOf(shaped->start_index + shaped->length)};
    for (const GSList* run = shaped->runs; run; run = run->next)
        line.width +=
            pango_units_to_double(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));

    for (const StyledText::Run& run : _text.runs()) {
        // Skips runs that end before the line. The last run is exempt, so an empty paragraph still
        // gets a height: its only run ends at 0, just where the line begins.
        if (run.end <= line.begin && &run != &_text.runs().back())
            continue;
        const FontMetrics metrics = fontMetrics(run.style);
        line.ascent = std::max(line.ascent, metrics.ascent);
        line.descent = std::max(line.descent, metrics.descent);
        if (run.end >= line.end)
            break;
    }
    return line;
}

double Paragraph::caretOffset(std::size_t line, std::size_t position) const
{
    // The end of a wrapped line is also the start of the next one; here it means the right end of
    // this line.
    if (position >= _lines[line].end)
        return _lines[line].width;
    int offset = 0;
    pango_layout_line_index_to_x(pango_layout_get_line_readonly(_layout.get(), static_cast<int>(line)),
                                 byteOf(position), false, &offset);
    return pango_units_to_double(offset);
}

std::size_t Paragraph::caretAt(std::size_t line, double offset) const
{
    int byte = 0;
    int trailingCharacters = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(_layout.get(), static_cast<int>(line)),
                                 toPangoUnits(offset), &byte, &trailingCharacters);
    // Pango names the character that was hit and, for its trailing half, how many characters to
    // step over. The right half of the third character gives 2 + 1 = 3, the caret behind it.
    return std::min(positionOf(byte) + trailingCharacters, _text.length());
}

void Paragraph::drawLine(cairo_t* canvas, std::size_t line, Point baselineStart) const
{
    const PangoLayoutLine* shaped = pango_layout_get_line_readonly(_layout.get(), static_cast<int>(line));
    double x = baselineStart.x;
    for (const GSList* entry = shaped->runs; entry; entry = entry->next) {
        const auto* run = static_cast<PangoGlyphItem*>(entry->data);
        PangoFont* font = run->item->analysis.font;
        if (font) {
            // The item's offset is in bytes from the start of the paragraph, not of the line.
            const std::uint32_t color = _text.styleAt(positionOf(run->item->offset)).color;
            cairo_set_source_rgb(canvas, (color >> 16) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0);
            cairo_move_to(canvas, x, baselineStart.y);
            // Cairo's glyph cache snaps to whole pixels, which spaces letters unevenly; outlines keep their places.
            if (hasOutlines(font)) {
                pango_cairo_glyph_string_path(canvas, font, run->glyphs);
                cairo_fill(canvas);
            } else {
                pango_cairo_show_glyph_string(canvas, font, run->glyphs);
            }
        }
        // Advances even when a run has no font and is not drawn, so the runs after it keep their
        // places.
        x += pango_units_to_double(pango_glyph_string_get_width(run->glyphs));
    }
    // Drops the current point left by the last move, so that it does not leak into the caller's
    // next path.
    cairo_new_path(canvas);
}

int Paragraph::byteOf(std::size_t position) const
{
    return _byteOffsets[std::min(position, _text.length())];
}

std::size_t Paragraph::positionOf(int byte) const
{
    // The offsets ascend strictly, as every character takes at least one byte. With 0, 1, 3, 6,
    // byte 3 gives position 2; a byte inside a character gives the position after it.
    return std::ranges::lower_bound(_byteOffsets, byte) - _byteOffsets.begin();
}

} // namespace mq::text
