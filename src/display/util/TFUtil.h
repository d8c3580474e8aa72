#pragma once

#include "platform/core/Value.h"
#include "platform/vector/TextField.h"

/// Makes text fields with the application's defaults, and fits their text. A colour or a size of -1 is left unset.
namespace mq::display::TFUtil {

/// Of every field made here; 0 leaves the field's own.
inline double defaultSharpness = 100;

/// The field is one line high; without automatic sizing its width is 0.
Ref<vec::TextField> createByFormat(const vec::TextFormat& format, vec::AutoSize autoSize = vec::AutoSize::Left,
                                   bool multiline = false, bool selectable = false, double thickness = 0);

/// An empty font is the generic serif one.
vec::TextFormat createFormat(int color = -1, const std::string& font = {}, double size = -1, bool bold = false,
                             bool italic = false, std::optional<text::Align> align = text::Align::Left,
                             double leading = 1);
/// The same choices as a record with the names of style sheets.
Value createStyle(int color = -1, const std::string& font = {}, double size = -1, bool bold = false,
                  bool italic = false, const std::string& align = "left", const std::string& decoration = {});

/// For the text that is there and for later text.
void setAlign(vec::TextField& field, text::Align align);
/// For later text.
void setFontSize(vec::TextField& field, double size);

/// Widens the field step by step while height / width exceeds `maxAspect`, and leaves it at the narrowest width that
/// gave the lowest height.
void autoSizeWithAspect(vec::TextField& field, int minWidth, int maxWidth, double maxAspect, int step = 10);
/// Cuts every line that is wider than the field and ends it with "...".
void formatMultilineWithDots(vec::TextField& field);
/// Shrinks the font, down to size 1, until the field keeps the limits; 0 is no limit.
void inscribeTF(vec::TextField& field, int maxWidth = 0, int maxLines = 0, int maxHeight = 0);

} // namespace mq::display::TFUtil
