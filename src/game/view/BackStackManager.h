#pragma once

#include "game/view/IBackStackObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mq::runtime {
struct KeyEvent;
}

namespace mq::game {

/// The screens and dialogs that the player has passed through, and the way back through them.
class BackStackManager final : public Object {
public:
    using Entry = Ref<IBackStackObject>;

    /// Empty until the one back stack has been created.
    static const Ref<BackStackManager>& instance() { return _instance; }

    /// Puts the object on top, taking it from where it stood. A tab screen empties the stack first.
    void addInTurn(Entry object);
    void removeFromTurn(const Entry& object);
    void removeCurrentObjectFromTurn();
    void removePreventObjectFromTurn();
    void clear() { _stack.clear(); }

    /// One step back, whatever blocks are in force.
    void gotoPrevent() { stepBack(); }

    /// The top entry and the one below it; either may be empty.
    Entry currentObject() const;
    Entry preventObject() const;

    /// The back key does nothing while a block is in force. A surplus removal throws.
    void addBlock() { ++_blockCount; }
    void removeBlock();
    bool isBlocked() const { return _blockCount > 0; }

private:
    void init() override;
    void onKeyDown(runtime::KeyEvent& event);
    /// True when there is nothing left to go back to.
    bool stepBack();
    void leave(const Entry& current, const Entry& previous);

    static inline Ref<BackStackManager> _instance;

    std::vector<Entry> _stack;
    int _blockCount = 0;
};

} // namespace mq::game
