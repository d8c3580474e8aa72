#pragma once

// The reward reveal as a player taps through it, for any journey.

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/screens/drop/ChestInDropItem.h"
#include "game/screens/drop/DropScreen.h"
#include "game/screens/drop/ui/DropItem.h"
#include "tests/support/game/Journey.h"

#include <string>
#include <utility>
#include <vector>

namespace mq::game {

template <class Base> class RevealJourney : public Base {
protected:
    static Ref<DropScreenUI> reveal() { return test::find<DropScreenUI>(); }
    static Ref<DropItem> item() { return reveal() ? reveal()->dropItem() : nullptr; }
    static bool isOnReveal() { return Base::currentScreen() && Base::currentScreen()->kind() == ScreenKind::Drop; }

    static std::string itemsLeft() { return reveal()->chestView()->counterLabel()->text(); }
    /// The name of the reward on show.
    static std::string shownName()
    {
        const auto texts = test::shownTexts(item()->information());
        return texts.empty() ? "" : texts.front();
    }

    void tapScreen() { this->tap(this->centerOf(reveal())); }

    /// Until the next reward is out of the chest and its entrance runs.
    void waitForEntrance()
    {
        this->waitUntil([] { return item() && test::isShown(item()) && !item()->animComplete(); },
                        "a reward to come out");
    }

    /// Taps through whatever is left, one reward at a time, and gives the names shown and the counts left.
    std::vector<std::pair<std::string, std::string>> tapThrough()
    {
        std::vector<std::pair<std::string, std::string>> shown;
        while (isOnReveal()) {
            this->waitUntil(
                [] {
                    return !isOnReveal() ||
                           (test::isShown(item()->information()) && item()->animComplete() && item()->progressEnded());
                },
                "a reward to be counted");
            if (!isOnReveal())
                break;
            shown.emplace_back(shownName(), itemsLeft());
            tapScreen();
            this->waitUntil([] { return !isOnReveal() || !item()->animComplete(); }, "the next reward or the way out");
        }
        this->waitForScreen(ScreenKind::BattleChoice);
        return shown;
    }
};

} // namespace mq::game
