#pragma once

#include "platform/gpu/Mesh.h"

namespace mq::gpu {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    HAlign horizontalAlign = HAlign::Center;
    VAlign verticalAlign = VAlign::Center;
    bool bold = false;
    bool italic = false;
    bool kerning = true;
    /// Extra space between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A compositor that needs more than this takes a subclass.
struct TextOptions {
    virtual ~TextOptions() = default;

    bool wordWrap = true;
    bool autoScale = false;
    bool isHtmlText = false;
    double textureScale = 1;
};

/// Turns a text into the quads of a mesh batch.
class ITextCompositor {
public:
    virtual ~ITextCompositor() = default;

    /// Lays the text out in a box of that size.
    virtual void fillMeshBatch(MeshBatch& meshBatch, double width, double height, std::string_view text,
                               const TextFormat& format, TextOptions& options) = 0;
    virtual void clearMeshBatch(MeshBatch& meshBatch) { meshBatch.clear(); }
};

} // namespace mq::gpu
