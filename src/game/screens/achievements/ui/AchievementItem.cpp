/*
 * Shows one achievement: its stars, its texts, the next reward and a lower band that holds the
 * progress, a take button or a completed note. Everything follows from two numbers, the level
 * reached and the count of rewards already taken, which achievementStateOf turns into a state. A
 * tap on the button only sends a request. The item changes when the player's data signals that a
 * reward has dropped, and then it loads itself again and starts the reward's animation.
 */
#include "game/screens/achievements/ui/AchievementItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/AchiLibrary.h"
#include "game/screens/achievements/ui/AchievementProgressItem.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/overlays/DropAnimationController.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

/// Shows 1 at a stored count of 0; kept as the server's players have always seen it.
constexpr int FIRST_COUNT_ACHIEVEMENT = 3;

constexpr Rectangle BG_GRID{10, 10, 1, 1};
constexpr Point FIRST_STAR{20, 15};
constexpr int STAR_STEP = 110;
constexpr int LOWER_BAND_TOP = 136;
constexpr int LOWER_BAND_HEIGHT = 87;
constexpr int NAME_SIZE = 42;
constexpr int CONDITION_SIZE = 32;
constexpr Point CONDITION_BOX{600, 200};
constexpr std::uint32_t CONDITION_COLOR = 0x4B5064;
constexpr int TEXT_TOP = 10;
constexpr int TEXT_GAP = 10;
constexpr int REWARD_GAP = 70;
constexpr int REWARD_SPACING = 10;
constexpr double XP_ICON_SCALE = 0.3;
constexpr int TAKE_PADDING = 50;
constexpr int TAKE_HEIGHT = 70;
constexpr int TAKE_FONT = 42;

} // namespace

// Waiting rewards are checked first, so a finished achievement still offers what has not been
// taken. With 3 levels, level 3 and 2 taken is REWARD_WAITING, 2 and 2 is IN_PROGRESS, and 3 and 3
// is ALL_TAKEN.
AchievementState achievementStateOf(int level, int dropped, int levels)
{
    if (dropped < level)
        return AchievementState::REWARD_WAITING;
    return dropped >= levels ? AchievementState::ALL_TAKEN : AchievementState::IN_PROGRESS;
}

// With 3 levels and level 2, stars 0 and 1 are lit and star 2 is dark. With a single level,
// reaching it lights all three; level 0 lights none.
bool isAchievementStarLit(int index, int level, int levels)
{
    // With fewer than three levels, the stars beyond the last light with the first.
    return level > 0 && !(level <= index && index < levels);
}

// The adjusted count also feeds the background and the progress, not just a text: for id 3, 0
// becomes 1 while 4 stays 4.
int shownAchievementCount(int achievementId, int count)
{
    return achievementId == FIRST_COUNT_ACHIEVEMENT && count == 0 ? 1 : count;
}

void AchievementItem::init()
{
    const auto& textures = *GameSYS::textures;
    _bg = addChild(create<gpu::Image>(textures.bg.achivement_bg_01_01()));
    _bg->setScale9Grid(BG_GRID);
    _bg->setWidth(WIDTH);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        _stars[i] = addChild(create<gpu::Image>(textures.imgs.achivement_ico_01_02()));
        _stars[i]->setPosition(FIRST_STAR.x + STAR_STEP * static_cast<double>(i), FIRST_STAR.y);
    }

    _name = _labels.add(*this, {}, NAME_SIZE);
    _condition = display::VivarLabelFactory::getWithoutFiltersLabel(_labels.cache);
    _condition->setFontSize(CONDITION_SIZE);
    _condition->setColor(CONDITION_COLOR);
    // The width is fixed and the height grows, so long conditions wrap instead of running out of
    // the plate.
    _condition->setAutoWidth(false);
    _condition->setWordWrap(true);
    _condition->setWidth(trunc32(CONDITION_BOX.x));
    _condition->setAutoHeight(true);
    _condition->setRenderLayer(_labels.layer);
    addChild(_condition->display());

    _progress = addChild(create<AchievementProgressItem>(_numbersLayer));
    _completed = _labels.addText(*this, "screens.Achievements.completed", NAME_SIZE);
    const std::string takeText = AppSYS::locale->text("screens.Achievements.take");
    _take = addChild(TextFieldButton::withText(takeText, {this, &AchievementItem::onTake},
                                               ButtonSkin::RECT_GREEN_BUTTON, TAKE_FONT, _labels.cache, _labels.layer));
    // A separate label measures the translated caption at the button's font size, so the button
    // fits any language: a caption 180 wide makes a button 230 wide.
    const auto measure = display::VivarLabelFactory::getDefaultLabel();
    measure->setFontSize(TAKE_FONT);
    measure->setText(takeText);
    _take->setBaseWidth(measure->width() + TAKE_PADDING);
    _take->setBaseHeight(TAKE_HEIGHT);

    _rewardRow = addChild(create<gpu::Sprite>());
    _rewardLabel = _labels.addText(*_rewardRow, "screens.Achievements.reward", CONDITION_SIZE);
    _xpIcon = _rewardRow->addChild(create<gpu::Image>(textures.imgs.ico_lvl_player_01()));
    _xpIcon->setScale(XP_ICON_SCALE);
    _crystalIcon = _rewardRow->addChild(create<gpu::Image>(textures.imgs.achivement_crystal_ico_01()));
    // Loops over the addresses of the two fields, so that the new labels are stored in the fields
    // themselves.
    for (auto* label : {&_xp, &_crystals}) {
        *label = display::VivarLabelFactory::default52BitmapLabel();
        (*label)->setRenderLayer(_numbersLayer);
        _rewardRow->addChild((*label)->display());
    }
}

// Expects at least one level, since the last one is read without a check. The state decides the
// lower band and whether a reward is shown.
void AchievementItem::load(Ref<AchiData> data)
{
    _data = std::move(data);
    const AchiLibItem& achievement = *_data->libItem;
    const int levels = static_cast<int>(achievement.levels.size());
    const int level = _data->level;
    const int dropped = _data->dropped;
    _count = shownAchievementCount(achievement.id, _data->count);

    const auto& textures = *GameSYS::textures;
    // The background changes once the count reaches the last level's: with a goal of 50, 49 keeps
    // the first texture and 50 takes the second.
    _bg->setTexture(_count < achievement.levels.back().count ? textures.bg.achivement_bg_01_01()
                                                             : textures.bg.achivement_bg_01_02());
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
        _stars[i]->setTexture(isAchievementStarLit(i, level, levels) ? textures.imgs.achivement_ico_01_01()
                                                                     : textures.imgs.achivement_ico_01_02());

    _name->setText(achievement.title);
    // Describes the level being worked on. After the last one the index is held back: level 3 of 3
    // reads entry 2.
    _condition->setText(achievement.levels.at(std::min(level, levels - 1)).description);
    const AchievementState state = achievementStateOf(level, dropped, levels);
    showLowerBand(state);
    // The number of rewards taken is also the index of the next one: with 1 taken, entry 1 is
    // shown. Once all are taken that index would lie past the end, hence the check.
    if (state != AchievementState::ALL_TAKEN)
        showReward(achievement.levels.at(dropped).promise);
    _rewardRow->setVisible(state != AchievementState::ALL_TAKEN);

    LayoutGroup texts(_name, _condition);
    texts.arrangeInVerticalLineWithSpacing(TEXT_GAP);
    texts.arrangeToSameLeft();
    // Lines the texts up with the reward label's left edge, so showReward has to place the row
    // first.
    LayoutUtil::moveToPosition(texts, _rewardRow->x() + _rewardLabel->x(), TEXT_TOP);

    showing().on(Player::instance()->achievements.onDropDroppped, {this, &AchievementItem::onDropDroppped});
}

void AchievementItem::showLowerBand(AchievementState state)
{
    _progress->setVisible(state == AchievementState::IN_PROGRESS);
    _take->setVisible(state == AchievementState::REWARD_WAITING);
    _completed->setVisible(state == AchievementState::ALL_TAKEN);
    // The index is in range because this state means level <= dropped < levels.
    if (state == AchievementState::IN_PROGRESS)
        _progress->load(_count, _data->libItem->levels.at(_data->level).count);

    const LayoutBox stars(LayoutGroup(_stars[0], _stars[2]));
    const LayoutBox lowerBand{0, LOWER_BAND_TOP, WIDTH, LOWER_BAND_HEIGHT};
    // The hidden parts are placed too; all three share the middle below the stars.
    for (const LayoutObject& part : {LayoutObject(_progress), LayoutObject(_take), LayoutObject(_completed)}) {
        LayoutUtil::moveToCenterX(part, stars.centerX());
        LayoutUtil::moveToSameCenterY(part, lowerBand);
    }
}

// A missing reward, or one without XP or crystals, hides the matching icon and number. Hidden
// parts stay out of the row, so they leave no gap in it.
void AchievementItem::showReward(const Ref<PromiseArrayItem>& reward)
{
    const auto xp = reward ? reward->getXPPromise() : nullptr;
    const auto crystals = reward ? reward->getCrystalPromise() : nullptr;
    _xpIcon->setVisible(bool(xp));
    _xp->setVisible(bool(xp));
    _crystalIcon->setVisible(bool(crystals));
    _crystals->setVisible(bool(crystals));
    LayoutGroup row(_rewardLabel);
    if (xp) {
        _xp->setText(std::to_string(trunc32(xp->value)));
        row.addElement(_xpIcon);
        row.addElement(_xp);
    }
    if (crystals) {
        _crystals->setText(std::to_string(trunc32(crystals->value)));
        row.addElement(_crystalIcon);
        row.addElement(_crystals);
    }
    row.arrangeInHorizontalLineWithSpacing(REWARD_SPACING);
    row.arrangeToSameCenterY();
    const LayoutBox stars(LayoutGroup(_stars[0], _stars[2]));
    // With the row sprite at the origin, its children's coordinates equal the item's, in which the
    // stars are measured.
    _rewardRow->setPosition(0, 0);
    LayoutUtil::moveToLeftBound(row, stars.right() + REWARD_GAP);
    // The band is an odd number of units high: its middle is taken in whole units.
    constexpr int LOWER_BAND_MIDDLE = LOWER_BAND_TOP + LOWER_BAND_HEIGHT / 2;
    LayoutUtil::moveToCenterY(row, LOWER_BAND_MIDDLE);
}

void AchievementItem::onTake()
{
    Player::instance()->controller.requestAchievementDrop(_data->libItem->id);
}

void AchievementItem::onDropDroppped(int id)
{
    // The signal reaches every loaded item, so each one picks out its own id.
    if (!_data || id != _data->libItem->id)
        return;
    // The current showing is ended first, because load subscribes to the signal again. The data
    // must outlive this clear, as it is loaded once more.
    clear();
    load(_data);
    // Relies on dropped having been raised before the signal: after the first take it is 1, and
    // entry 0 is the reward to animate.
    GameSYS::dropAnimController->loadPromise(_data->libItem->levels.at(_data->dropped - 1).promise);
}

int AchievementItem::baseHeight() const
{
    return trunc32(_bg->height());
}

} // namespace mq::game
