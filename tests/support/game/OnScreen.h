#pragma once

#include "platform/gpu/DisplayObjectContainer.h"

#include <functional>

/// A player's eyes: finds what the GPU display list shows, without drawing it. Only what is visible, not fully
/// transparent, and at least partly inside the window and its ancestors' masks counts; being covered does not matter.
///
/// Lists are in drawing order. A single find gives the topmost match or none. `within` narrows the search to a subtree.
namespace mq::test {

using Shown = Ref<gpu::DisplayObject>;

std::vector<Shown> findAllWhere(const std::function<bool(const Shown&)>& test, const Shown& within = {});

template <class T> std::vector<Ref<T>> findAll(const Shown& within = {})
{
    std::vector<Ref<T>> found;
    for (const Shown& object : findAllWhere(&Shown::is<T>, within))
        found.push_back(object.as<T>());
    return found;
}

template <class T> Ref<T> find(const Shown& within = {})
{
    const auto found = findAll<T>(within);
    return found.empty() ? nullptr : found.back();
}

/// The texts of all labels, without their markup.
std::vector<std::string> shownTexts(const Shown& within = {});
/// The labels with exactly that text, markup aside.
std::vector<Shown> findAllText(std::string_view text, const Shown& within = {});
Shown findText(std::string_view text, const Shown& within = {});

/// The images of that picture of any loaded library: "imgs/wifi.png", or "cards/7.png" in either size.
std::vector<Shown> findAllTexture(const std::string& name, const Shown& within = {});
Shown findTexture(const std::string& name, const Shown& within = {});

/// What a touch at its centre would reach, uncovered: shown, touchable with all its ancestors, and hit there by the
/// stage's own hit test (itself, a descendant, or the touch group it belongs to).
std::vector<Shown> findAllTouchable(const Shown& within = {});

/// The part of the object that can be seen, in the window's pixels; empty when there is none.
Rectangle shownBounds(const Shown& object);
inline bool isShown(const Shown& object)
{
    return object && !shownBounds(object).isEmpty();
}
/// Shown, and nothing of it cut off by a mask or the window's edge.
bool isWhollyShown(const Shown& object);
/// Whether any picture or text in `within` can be seen in the part of the window that `cover` takes.
bool showsAnythingUnder(const Shown& within, const Shown& cover);

} // namespace mq::test
