#pragma once

#include "game/linkedData/ILinkedData.h"
#include <vector>

namespace mq::game {

/// Asks the registered items to link themselves, pass after pass, until all have finished.
class LinkedDataManager final : public Object {
public:
    static const Ref<LinkedDataManager>& instance();

    void addItem(Ref<ILinkedData> item);
    /// Throws "infinite linkage!" after a pass in which no item finished or changed anything.
    void makeLinkage(const Handler<>& callback);

private:
    void linkItem(std::size_t index, const Handler<>& done);
    void onPassDone(const Handler<>& callback);

    /// A finished item leaves an empty slot.
    std::vector<Ref<ILinkedData>> _items;
    bool _passMadeProgress = false;
};

} // namespace mq::game
