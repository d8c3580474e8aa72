#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/LayoutObject.h"

namespace mq::game {

class ArenaDropInfoUI final : public BaseScreenUI {
public:
    void loadArena(const ArenaLibItem& arena);
    void clear() override;

private:
    void init() override;
    void updateLayout() override;
    ScreenLabels labels() const { return {_labelLayer, _cache}; }

    // Each adds its piece below those that are there.
    void append(const LayoutObject& piece, int gap);
    void addHeading(const std::string& text);
    void addChests();
    void addLimits(std::string_view captionKey, int commonLimit, int rareLimit);

    void openChestInfo(int index);

    /// A column around x = 0.
    Ref<gpu::Sprite> _content;
    int _contentHeight = 0;
    std::vector<Ref<ChestLibItem>> _chests;
};

/// The chests that can be won in an arena, and the limits of card gifts there.
class ArenaDropInfoScreen final : public ScreenOf<ScreenKind::ArenaDropInfo, ArenaDropInfoUI>,
                                  public IArenaDropInfoScreen {
public:
    void loadArena(const Ref<ArenaLibItem>& arena) override;

private:
    int _lastArenaId = 0;
};

} // namespace mq::game
