#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/ShaderProgram.h"
#include "platform/gpu/Texture.h"

#include <compare>
#include <map>
#include <set>
#include <vector>

namespace mq::gpu {

class Renderer;

/// Of a sampled texture, what a software renderer compiles a program's code anew for: a side that is a power of two
/// is sampled by code of its own, and so is a texture whose storage holds reduced copies.
struct TextureKind {
    bool widthIsPowerOfTwo = false;
    bool heightIsPowerOfTwo = false;
    bool storesReducedCopies = false;

    static TextureKind of(const RootTexture& texture);

    auto operator<=>(const TextureKind&) const = default;
};

/// One program in one state: the first drawing of each holds its frame while a software renderer compiles its code,
/// tens of milliseconds.
struct DrawVariant {
    ShaderFeatures features;
    BlendMode blendMode = BlendMode::Normal;
    /// Of every texture that the drawing samples; nothing without one.
    TextureKind texture;

    auto operator<=>(const DrawVariant&) const = default;
};

/// How many ways a variant departs from the common drawing: into the window, blending normally, without a colour matrix
/// or a distance field, from a texture whose sides are both powers of two or both not. A drawing into a texture or
/// with a distance field counts twice: few pictures are made that way.
int rarity(const DrawVariant& variant);

/// Every variant that the renderer can ask for, by rarity, the commonest first.
std::vector<DrawVariant> everyDrawVariant();

/// Draws each variant that no drawing has needed yet once, out of sight, so that a later frame does not stop to
/// compile it. Only the common ones: each takes tens of milliseconds, and those (rarity() at most COMMON_RARITY) are
/// few enough to be done under the splash while the first screen waits, where the rest would go on into the frames of
/// the screens that the player opens. A rare variant is compiled by the first drawing that needs it.
class ShaderWarmUps {
public:
    static constexpr int COMMON_RARITY = 1;

    /// Called by each drawing; cheap once every common variant is warm.
    void noteDrawn(const DrawVariant& variant)
    {
        if (_next < _waiting.size())
            _compiled.insert(variant);
    }
    /// Draws the next common variant that no drawing has needed yet into the renderer's target, which is the window's.
    /// Says whether there was one.
    bool warmNext(Renderer& renderer);

    /// Those warmed so far, in their order.
    const std::vector<DrawVariant>& warmed() const { return _warmed; }

private:
    static std::vector<DrawVariant> commonDrawVariants();
    void draw(Renderer& renderer, const DrawVariant& variant);
    RootTexture& pictureOf(TextureKind kind, bool isPage);

    std::set<DrawVariant> _compiled;
    /// The common variants in their order; the first `_next` have been taken.
    std::vector<DrawVariant> _waiting = commonDrawVariants();
    std::size_t _next = 0;
    std::vector<DrawVariant> _warmed;
    std::map<std::pair<TextureKind, bool>, Ref<RootTexture>> _pictures;
};

} // namespace mq::gpu
