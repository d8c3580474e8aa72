#pragma once

#include "game/screens/ScreenLabels.h"
#include "game/screens/ViewArena/ui/CardsViewPanel.h"
#include "game/screens/ViewArena/ui/ViewArenaParts.h"

namespace mq::game {

class ArenaAnimationItem;
struct ArenaLibItem;

/// One arena of the ladder: its title, rating, picture, number, the cards it unlocks and the way to its drop info.
/// The pieces are public one by one, because the ladder's animations and transitions move them separately.
class ViewArenaItem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// The still preview and the animated picture both get a slot this high, so that switching between them leaves
    /// the column as it was.
    static constexpr int PICTURE_HEIGHT = 750;

    explicit ViewArenaItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(int index, Ref<ArenaLibItem> arena, const Ref<gpu::RenderLayer>& imageLayer = {});
    /// Marks the player's arena; the ladder calls it at every showing, since the arena changes while the game runs.
    void markPlayersArena(bool isPlayers);

    void setAsStatic();
    void setAsAnimation();
    /// Fetches the animated picture without showing it; calls back at once when it was fetched before.
    void loadAnimation(const Handler<>& callback);
    /// True once the animated picture has been fetched, though it may still be loading.
    bool isAnimationLoaded() const { return static_cast<bool>(_animation); }
    void play();
    void stop();

    int id() const { return _id; }
    const Ref<ArenaLibItem>& arenaLibItem() const { return _arena; }
    /// None until fetched.
    const Ref<ArenaAnimationItem>& arenaAnimation() const { return _animation; }
    const Ref<ViewArenaTitle>& title() const { return _title; }
    const Ref<ViewArenaRateItem>& rateItem() const { return _rateItem; }
    const Ref<display::NativeTextArea>& arenaNameTA() const { return _arenaNameTA; }
    const Ref<display::NativeTextArea>& unlockTF() const { return _unlockTF; }
    const Ref<ViewArenaInfoPanel>& arenaInfoPanel() const { return _arenaInfoPanel; }
    const Ref<CardsViewPanel>& cardsPanel() const { return _cardsPanel; }
    /// The still preview while it is shown, else the animated picture (or none).
    Ref<gpu::DisplayObject> getArenaImg() const;
    /// Where the shown picture stands after the last layout.
    double arenaImgX() const { return _arenaImgX; }
    double arenaImgY() const { return _arenaImgY; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void updateLayout();
    void fetchAnimation();
    void onAnimationReady();

    ScreenLabels _labels;
    int _id = 0;
    Ref<ArenaLibItem> _arena;

    Ref<display::NativeTextArea> _markerTF;
    Ref<ViewArenaTitle> _title;
    Ref<ViewArenaRateItem> _rateItem;
    Ref<display::NativeTextArea> _arenaNameTA;
    Ref<display::NativeTextArea> _unlockTF;
    Ref<CardsViewPanel> _cardsPanel;
    Ref<ViewArenaInfoPanel> _arenaInfoPanel;
    Ref<gpu::Image> _preview;
    Ref<ArenaAnimationItem> _animation;
    bool _isAnimationReady = false;
    Handler<> _onAnimationLoaded;
    double _arenaImgX = 0;
    double _arenaImgY = 0;
    int _height = 0;
};

} // namespace mq::game
