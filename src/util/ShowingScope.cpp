#include "util/ShowingScope.h"

#include "platform/gpu/DisplayObjectContainer.h"

#include <algorithm>

namespace mq {

void ShowingScope::close()
{
    // Silenced before the endings run, which may send signals. Taken out first: an ending may start something for
    // the next showing, or close the scope again.
    if (_token)
        _token->closed = true;
    _token = nullptr;
    _subscriptions.clear();
    for (tween::DelayedCall& call : std::exchange(_calls, {}))
        call.kill();
    std::vector<Handler<>> endings = std::exchange(_endings, {});
    for (auto ending = endings.rbegin(); ending != endings.rend(); ++ending)
        (*ending)();
}

const Ref<ShowingScope::Token>& ShowingScope::token()
{
    if (_token)
        return _token;
    _token = create<Token>();
    // Owned by this opening, so that the outer scope never reaches a closed or destroyed inner one.
    if (ShowingScope* within = _part ? ShowingHolder::around(*_part) : _within)
        within->atClose({_token, [this] { close(); }});
    return _token;
}

const ShowingScope::Subscription* ShowingScope::findSubscription(const void* signal, const HandlerBase& handler) const
{
    const auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& held) {
        return held.signal == signal && held.handler == handler;
    });
    return found == _subscriptions.end() ? nullptr : &*found;
}

void ShowingScope::forget(const void* signal, const HandlerBase& handler)
{
    if (const Subscription* found = findSubscription(signal, handler))
        std::erase_if(_subscriptions, [found](const Subscription& held) { return &held == found; });
}

ShowingScope* ShowingHolder::around(const gpu::DisplayObject& part)
{
    for (gpu::DisplayObjectContainer* above = part.parent(); above; above = above->parent()) {
        if (auto* holder = dynamic_cast<ShowingHolder*>(above))
            return &holder->showing();
    }
    return nullptr;
}

void ShowingScope::play(const Ref<tween::Animation>& animation)
{
    atClose(unowned([animation = Weak(animation)] {
        if (const Ref<tween::Animation> alive = animation.lock(); alive && alive->isPlaying())
            alive->kill();
    }));
}

tween::DelayedCall ShowingScope::delayedCall(double seconds, const Handler<>& handler)
{
    std::erase_if(_calls, [](const tween::DelayedCall& call) { return !call.isPending(); });
    _calls.push_back(tween::delayedCall(seconds, guard(handler)));
    return _calls.back();
}

void ShowingScope::atClose(const Handler<>& ending)
{
    token();
    // The endings of inner scopes that have closed already are silent: a panel loaded again and again in one showing
    // leaves one at a time.
    std::erase_if(_endings, [](const Handler<>& held) { return !held; });
    _endings.push_back(ending);
}

} // namespace mq
