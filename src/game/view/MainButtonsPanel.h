#pragma once

#include "game/screens/IScreenView.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class NativeTextArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class CustomButton;

/// The bottom menu: a button, a caption and perhaps a badge for each of the five tab screens.
class MainButtonsPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int MARKET = 0;
    static constexpr int CARDS = 1;
    static constexpr int BATTLE = 2;
    static constexpr int CLANS = 3;
    /// Opens the PvE screen.
    static constexpr int PVP = 4;

    /// Where the root view puts the panel's bottom edge, a little below the screen's.
    static constexpr int BOTTOM = 2098;

    explicit MainButtonsPanel(Ref<gpu::RenderLayer> labelLayer = {}, Ref<display::TextureCache> cache = {});

    /// Marks the screen's tab, or none, and moves the background to it.
    void identifyCurrentButton(const Ref<IScreenView>& screen);
    /// -1 for any other screen and for none.
    static int getScreenIndex(const Ref<IScreenView>& screen);
    /// Holds the button, its caption and its badge.
    const Ref<gpu::Sprite>& getButtonContainer(int index) const { return _tabs.at(index).container; }
    int totalButtons() const { return static_cast<int>(_tabs.size()); }

    int baseWidth() const override;
    int baseHeight() const override { return PANEL_HEIGTH; }

private:
    static constexpr int PANEL_HEIGTH = 326;

    struct Tab {
        Ref<gpu::Sprite> container;
        Ref<CustomButton> button;
        Ref<display::NativeTextArea> caption;
    };

    void init() override;
    void layOutTab(int index, int currentIndex);

    Ref<gpu::RenderLayer> _labelLayer;
    Ref<display::TextureCache> _cache;
    std::vector<Tab> _tabs;
};

} // namespace mq::game
