#include "game/linkedData/LinkedDataManager.h"

#include "platform/core/Error.h"
#include "util/process/SerialProcess.h"
#include <algorithm>

namespace mq::game {

const Ref<LinkedDataManager>& LinkedDataManager::instance()
{
    static const auto manager = create<LinkedDataManager>();
    return manager;
}

void LinkedDataManager::addItem(Ref<ILinkedData> item)
{
    _items.push_back(std::move(item));
    // An item that arrives during a pass is owed the next one.
    _passMadeProgress = true;
}

void LinkedDataManager::makeLinkage(const Handler<>& callback)
{
    _passMadeProgress = false;
    const auto pass = create<SerialProcess>();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (_items[index])
            pass->addAsyncFunc({this, [this, index](const Handler<>& done) { linkItem(index, done); }});
    }
    pass->execute({this, [this, callback] { onPassDone(callback); }});
}

void LinkedDataManager::linkItem(std::size_t index, const Handler<>& done)
{
    const auto onAnswer = [this, index, done](bool finished, bool modified) {
        if (finished)
            _items[index].reset();
        _passMadeProgress |= finished || modified;
        done();
    };
    // Held here, because an item that finishes at once loses its slot inside the call.
    const Ref<ILinkedData> item = _items[index];
    item->postLoad({this, onAnswer});
}

void LinkedDataManager::onPassDone(const Handler<>& callback)
{
    if (std::ranges::all_of(_items, [](const auto& item) { return !item; }))
        callback();
    else if (_passMadeProgress)
        makeLinkage(callback);
    else
        throw Error("infinite linkage!");
}

} // namespace mq::game
