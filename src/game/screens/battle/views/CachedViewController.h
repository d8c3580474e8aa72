#pragma once

#include "game/screens/battle/views/ICachedView.h"

#include <map>

namespace mq::game {

/// What CachedViewController does for any class of view.
class BaseCachedViewController {
public:
    /// With `zSort` the views are drawn in the order of the entities.
    BaseCachedViewController(Ref<gpu::Sprite> layer, Ref<RenderInfo> renderInfo, bool zSort = false);

    void clear();

protected:
    Ref<ICachedView> find(double id) const;
    void add(double id, const Ref<ICachedView>& view);
    void updateView(ICachedView& view, const battle::WorldState& state, int index);
    /// Lets the views whose entities have gone die, or removes them.
    void retireViews(const battle::WorldState& state);

    const Ref<RenderInfo> _renderInfo;

private:
    void release(ICachedView& view);

    const Ref<gpu::Sprite> _layer;
    const bool _zSort;
    std::map<double, Ref<ICachedView>> _views;
};

/// Keeps one View in a layer for each entity of a list, by the entity's `id`. A view whose entity has gone plays its
/// death while the event log still holds that death, and is removed at once otherwise.
template <class View> class CachedViewController : public BaseCachedViewController {
public:
    using BaseCachedViewController::BaseCachedViewController;

    /// The entities are records, or Refs to them.
    template <class Item> void update(const battle::WorldState& state, const std::vector<Item>& entities)
    {
        int index = 0;
        for (const Item& item : entities) {
            if constexpr (requires { item.id; })
                updateView(*viewOf(item), state, index++);
            else
                updateView(*viewOf(*item), state, index++);
        }
        retireViews(state);
    }

    /// Empty when there is none.
    Ref<View> getView(double id) const { return find(id).template as<View>(); }

private:
    template <class Entity> Ref<ICachedView> viewOf(const Entity& entity)
    {
        if (Ref<ICachedView> known = find(entity.id))
            return known;
        const Ref<View> view = create<View>();
        view->load(entity, _renderInfo);
        add(entity.id, view);
        return view;
    }
};

} // namespace mq::game
