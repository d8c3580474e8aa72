#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class AbilityPanelUpgradeBtnContent;
class CardData;
class CustomButton;

/// The bottom row of the card info: Upgrade, the experience that it earns, and Use.
class CardActionsPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    Signal onUpgrade;
    Signal onUse;

    explicit CardActionsPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// A preview shows none of the three.
    void load(const Ref<CardData>& card, bool readOnly);

    const Ref<CustomButton>& upgradeButton() const { return _upgradeButton; }
    int baseWidth() const override { return 1010; }
    int baseHeight() const override;

private:
    void init() override;
    void updateContentPosition();

    ScreenLabels _labels;
    Ref<AbilityPanelUpgradeBtnContent> _upgradeFace;
    Ref<CustomButton> _upgradeButton;
    Ref<gpu::Sprite> _xpLine;
    Ref<display::NativeTextArea> _xpCaption;
    Ref<gpu::Image> _xpIcon;
    Ref<display::NativeTextArea> _xp;
    Ref<CustomButton> _useButton;
};

} // namespace mq::game
