#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

BaseCachedViewController::BaseCachedViewController(Ref<gpu::Sprite> layer, Ref<RenderInfo> renderInfo, bool zSort)
    : _renderInfo(std::move(renderInfo)), _layer(std::move(layer)), _zSort(zSort)
{
}

void BaseCachedViewController::clear()
{
    for (const auto& [id, view] : std::exchange(_views, {}))
        release(*view);
}

Ref<ICachedView> BaseCachedViewController::find(double id) const
{
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second;
}

void BaseCachedViewController::add(double id, const Ref<ICachedView>& view)
{
    _layer->addChild(view->display());
    _views[id] = view;
}

void BaseCachedViewController::updateView(ICachedView& view, const battle::WorldState& state, int index)
{
    view.update(state);
    if (_zSort)
        _layer->setChildIndex(view.display(), index);
}

void BaseCachedViewController::retireViews(const battle::WorldState& state)
{
    std::erase_if(_views, [&](const auto& entry) {
        const auto& [id, view] = entry;
        if (view->timeStamp() == state.timeManager.gameTime)
            return false;
        if (state.gameState->clientLogger.hasDeath(id) && !view->isReadyToDie()) {
            view->prepareToDie(state);
            return false;
        }
        release(*view);
        return true;
    });
}

void BaseCachedViewController::release(ICachedView& view)
{
    const Ref<gpu::DisplayObject> display = view.display();
    view.clear();
    _layer->removeChild(display);
}

} // namespace mq::game
