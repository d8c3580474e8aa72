#pragma once

#include "game/screens/clan/ui/BaseClanScreenContent.h"
#include "util/ShowingScope.h"

namespace mq::game {

class ClanCreateContent;
class CreateSelectRegionContent;
class SelectBageContent;

/// The create and settings form of the clan tab, which lends its place to the badge grid and the region list.
class ClanContent final : public ShowingPanel<BaseClanScreenContent> {
public:
    ClanContent(ClanScreenUI& screen, Ref<display::TextureCache> cache);

    void load() override;
    void setHitAreaSize() override;
    /// False when it closed a picker.
    bool tryBack();

    const Ref<ClanCreateContent>& form() const { return _form; }

private:
    void clearPanel() override;

    void openBadges();
    void onBadgeChosen(int id);
    void openRegions();
    void onRegionChosen(int index);
    void openPicker(const Ref<gpu::DisplayObject>& picker, const char* titleKey);
    void backToForm();
    void dropPickers();
    void onClanCreated();

    Ref<gpu::RenderLayer> _labelLayer;
    Ref<ClanCreateContent> _form;
    Ref<gpu::DisplayObject> _current;
    Ref<SelectBageContent> _badges;
    Ref<CreateSelectRegionContent> _regions;
    /// The open picker's choice.
    ShowingScope _picking;
};

} // namespace mq::game
