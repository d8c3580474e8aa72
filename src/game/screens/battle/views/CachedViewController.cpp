#include "game/screens/battle/views/CachedViewController.h"

#include <algorithm>

namespace mq::game {

BaseCachedViewController::BaseCachedViewController(Ref<gpu::Sprite> layer, Ref<RenderInfo> renderInfo, bool zSort)
    : _renderInfo(std::move(renderInfo)), _layer(std::move(layer)), _zSort(zSort)
{
}

void BaseCachedViewController::clear()
{
    for (const auto& [id, view] : std::exchange(_views, {}))
        release(view);
}

ICachedView* BaseCachedViewController::find(double id) const
{
    const auto found = std::ranges::lower_bound(_views, id, {}, &Entry::first);
    return found == _views.end() || found->first != id ? nullptr : found->second.get();
}

void BaseCachedViewController::add(double id, const Ref<ICachedView>& view)
{
    _layer->addChild(view->display());
    const auto at = std::ranges::lower_bound(_views, id, {}, &Entry::first);
    if (at != _views.end() && at->first == id)
        at->second = view;
    else
        _views.emplace(at, id, view);
}

void BaseCachedViewController::place(gpu::DisplayObject& display, int index)
{
    if (!_zSort)
        return;
    // Most views keep their place from one frame to the next, and finding a view's place means a search of the layer.
    // Looked at in place: a copy of the reference would touch its count for every view of every frame.
    const std::vector<Ref<gpu::DisplayObject>>& children = _layer->children();
    if (std::cmp_less(index, children.size()) && children[index].get() == &display)
        return;
    _layer->setChildIndex(&display, index);
}

void BaseCachedViewController::retireViews(const battle::WorldState& state)
{
    // By index, and emptied in place before the gaps are closed: a view may look others up while it goes.
    for (std::size_t i = 0; i < _views.size(); ++i) {
        // Most are up to date, and are looked at without a reference of their own.
        if (_views[i].second->timeStamp() == state.timeManager.gameTime)
            continue;
        const auto [id, view] = _views[i];
        if (state.gameState->clientLogger.hasDeath(id) && !view->isReadyToDie()) {
            view->prepareToDie(state);
            continue;
        }
        _views[i].second = nullptr;
        release(view);
    }
    std::erase_if(_views, [](const Entry& entry) { return !entry.second; });
}

Ref<ICachedView> BaseCachedViewController::takeSpare()
{
    if (_spares.empty())
        return nullptr;
    Ref<ICachedView> spare = std::move(_spares.back());
    _spares.pop_back();
    return spare;
}

void BaseCachedViewController::release(const Ref<ICachedView>& view)
{
    const Ref<gpu::DisplayObject> display = view->display();
    view->clear();
    _layer->removeChild(display);
    if (view->canLoadAgain())
        _spares.push_back(view);
}

} // namespace mq::game
