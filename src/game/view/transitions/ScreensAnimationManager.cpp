/*
 * Maps pairs of source and target kinds to shared transition objects. On a switch it starts the
 * one found or calls onDone at once, so the caller goes on either way.
 */
#include "game/view/transitions/ScreensAnimationManager.h"

#include "game/view/transitions/DefaultAnimation.h"
#include "platform/core/Error.h"

#include <fmt/format.h>

namespace mq::game {

void ScreensAnimationManager::addAnimation(const Ref<ScreensAnimation>& animation, std::optional<ScreenKind> from,
                                           ScreenKind to, bool bothWays)
{
    if (!_animations.try_emplace({from, to}, animation).second)
        throw Error(fmt::format("Анимация с {} на {} уже существует", from ? nameOf(*from) : "null", nameOf(to)));
    // A pair without a source has no way back to register.
    if (bothWays && from)
        addAnimation(animation, to, *from);
}

void ScreensAnimationManager::animate(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    if (const auto animation = to ? find(from, to->kind()) : nullptr)
        animation->start(from, to, onDone);
    else
        onDone();
}

Ref<ScreensAnimation> ScreensAnimationManager::find(const Ref<BaseScreen>& from, ScreenKind to)
{
    // The exact source is tried first, so it wins over a general entry; without a source both
    // tries use the same key.
    for (const auto source : {from ? from->kind() : ANY_SCREEN, ANY_SCREEN}) {
        if (const auto found = _animations.find({source, to}); found != _animations.end())
            return found->second;
    }
    // One shared object, created at the first need. It slides a screen out, so it is not given
    // when there is none to leave.
    static const auto defaultAnimation = create<DefaultAnimation>();
    return from ? defaultAnimation : nullptr;
}

} // namespace mq::game
