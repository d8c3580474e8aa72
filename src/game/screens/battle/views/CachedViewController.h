#pragma once

#include "game/screens/battle/views/ICachedView.h"

#include <type_traits>
#include <vector>

namespace mq::game {

/// What CachedViewController does for any class of view.
class BaseCachedViewController {
public:
    /// With `zSort` the views are drawn in the order of the entities.
    BaseCachedViewController(Ref<gpu::Sprite> layer, Ref<RenderInfo> renderInfo, bool zSort = false);

    void clear();

protected:
    /// Null when there is none. Not held: the views stay in the controller until it retires them.
    ICachedView* find(double id) const;
    void add(double id, const Ref<ICachedView>& view);
    /// A view that has been cleared and can load another entity, or empty.
    Ref<ICachedView> takeSpare();
    /// Puts the view's display at its entity's place in the drawing order, when the views are sorted.
    void place(gpu::DisplayObject& display, int index);
    /// Lets the views whose entities have gone die, or removes them.
    void retireViews(const battle::WorldState& state);

    const Ref<RenderInfo> _renderInfo;

private:
    using Entry = std::pair<double, Ref<ICachedView>>;

    void release(const Ref<ICachedView>& view);

    const Ref<gpu::Sprite> _layer;
    const bool _zSort;
    /// By id. Every frame looks each view up, and a sorted array is the quickest to search.
    std::vector<Entry> _views;
    std::vector<Ref<ICachedView>> _spares;
};

/// Keeps one View in a layer for each entity of a list, by the entity's `id`. A view whose entity has gone plays its
/// death while the event log still holds that death, and is removed at once otherwise.
template <class View> class CachedViewController : public BaseCachedViewController {
public:
    using BaseCachedViewController::BaseCachedViewController;

    /// The entities are records, or Refs to them. A view that can take its entity as it stands in the list is given
    /// it, which spares it a search of the state's lists by id.
    template <class Item> void update(const battle::WorldState& state, const std::vector<Item>& entities)
    {
        // The views are used by plain reference, which the controller's own list keeps alive: a reference of one's own
        // would touch its counts, which lie apart from the view, for every view of every frame.
        int index = 0;
        for (const Item& item : entities) {
            const auto& entity = entityOf(item);
            // A record in the list lies beside the one before; an entity held by reference lies anywhere.
            if constexpr (!requires { item.id; })
                _renderInfo->reads.note(&entity, sizeof(entity));
            View& view = viewOf(entity);
            _renderInfo->reads.note(&view, sizeof(View));
            if constexpr (requires { view.update(state, item); })
                view.update(state, item);
            else
                view.update(state);
            place(displayOf(view), index++);
        }
        retireViews(state);
    }

    /// Empty when there is none.
    Ref<View> getView(double id) const
    {
        ICachedView* view = find(id);
        return view ? Ref<View>(static_cast<View*>(view)) : nullptr;
    }

private:
    template <class Item> static const auto& entityOf(const Item& item)
    {
        if constexpr (requires { item.id; })
            return item;
        else
            return *item;
    }

    template <class Entity> View& viewOf(const Entity& entity)
    {
        // Only views of this class are ever added.
        if (ICachedView* known = find(entity.id))
            return *static_cast<View*>(known);
        const Ref<ICachedView> spare = takeSpare();
        const Ref<View> view = spare ? Ref<View>(spare, static_cast<View*>(spare.get())) : create<View>();
        view->load(entity, _renderInfo);
        add(entity.id, view);
        return *view;
    }

    static gpu::DisplayObject& displayOf(View& view)
    {
        if constexpr (std::is_base_of_v<CachedSprite, View>)
            return view;
        else
            return *view.display();
    }
};

} // namespace mq::game
