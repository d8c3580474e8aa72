/*
 * Matches a key event against one key and its shift, ctrl and alt state.
 */
#pragma once

#include "platform/runtime/Input.h"

namespace mq::app {

/// A key with exactly these modifiers.
class HotKey {
public:
    constexpr explicit HotKey(runtime::Key key, runtime::Modifiers modifiers = {}) : _key(key), _modifiers(modifiers) {}

    bool testKeyboardEvent(const runtime::KeyEvent& event) const
    {
        // Modifiers must be equal, not merely present: a key set up with ctrl alone rejects
        // ctrl+shift.
        const runtime::Modifiers& held = event.modifiers;
        return event.key == _key && held.shift == _modifiers.shift && held.ctrl == _modifiers.ctrl &&
               held.alt == _modifiers.alt;
    }

private:
    runtime::Key _key;
    runtime::Modifiers _modifiers;
};

} // namespace mq::app
