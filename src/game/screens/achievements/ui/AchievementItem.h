#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

#include <array>

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

struct AchiData;
class AchievementProgressItem;
class CustomButton;
struct PromiseArrayItem;

/// What an achievement's row offers.
enum class AchievementState { IN_PROGRESS, REWARD_WAITING, ALL_TAKEN };

/// From the levels reached, the rewards taken and the number of levels.
AchievementState achievementStateOf(int level, int dropped, int levels);
/// Whether star `index` shows as reached.
bool isAchievementStarLit(int index, int level, int levels);
/// The count that the row shows for a stored one.
int shownAchievementCount(int achievementId, int count);

/// One achievement: its stars, name and condition, and then the bar towards the next level, the button that claims a
/// reward, or the word that all is done.
class AchievementItem final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1030;

    AchievementItem(ScreenLabels labels, Ref<gpu::RenderLayer> numbersLayer)
        : _labels(std::move(labels)), _numbersLayer(std::move(numbersLayer))
    {
    }

    /// Listens for its reward being taken until clear().
    void load(Ref<AchiData> data);

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

private:
    void init() override;
    void showLowerBand(AchievementState state);
    void showReward(const Ref<PromiseArrayItem>& reward);
    void onTake();
    void onDropDroppped(int id);

    ScreenLabels _labels;
    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<AchiData> _data;
    int _count = 0;

    Ref<gpu::Image> _bg;
    std::array<Ref<gpu::Image>, 3> _stars;
    Ref<display::NativeTextArea> _name;
    Ref<display::NativeTextArea> _condition;
    Ref<AchievementProgressItem> _progress;
    Ref<display::NativeTextArea> _completed;
    Ref<CustomButton> _take;
    Ref<gpu::Sprite> _rewardRow;
    Ref<display::NativeTextArea> _rewardLabel;
    Ref<gpu::Image> _xpIcon;
    Ref<display::BitmapTextArea> _xp;
    Ref<gpu::Image> _crystalIcon;
    Ref<display::BitmapTextArea> _crystals;
};

} // namespace mq::game
