/*
 * Draws one boss fight: title, description, animated boss, fight button and chest, and for a
 * challenge also a row of small bosses. init() builds the common parts and createBoss3Panel() adds
 * the row. load() first cancels what an earlier load has scheduled, then sets the animations by
 * the boss index and compares it with the last one, to play the step from boss to boss. The
 * setters swap texts and textures, after which updateLayout() has to run for sizes to count.
 * Armatures are moved on by advance(), frame by frame, while the panel is showing.
 */
#include "game/screens/pvp/ui/BossPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/utils/EnterFramer.h"
#include "platform/skeletal/Slot.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

using display::StarMouseUtil;

constexpr double FADE_TIME = 0.5;
constexpr double BIG_BOSS_DELAY = 0.5;
constexpr int SMALL_BOSS_STEP = 185;
constexpr double DARKNESS = 0.6;
constexpr const char* BIG_BOSS_BONE = "it_01";
constexpr const char* CHEST_BONE = "Layer 2";

Ref<display::NativeTextArea> addPlainLabel(gpu::Sprite& parent, const ScreenLabels& labels, int size, int width)
{
    auto label = display::VivarLabelFactory::getWithoutFiltersLabel(labels.cache);
    label->setColor(0x000000);
    label->setFontSize(size);
    label->setAutoWidth(false);
    label->setWidth(width);
    label->setWordWrap(true);
    label->setRenderLayer(labels.layer);
    parent.addChild(label->display());
    return label;
}

/// Makes the picture the bone's display, centred where the bone's first display was: those are centred on their
/// bones.
void putIntoBone(skeletal::Slot& slot, const Ref<gpu::Image>& picture)
{
    // The image takes its new texture's size first; otherwise the pivot would be worked out from
    // the old one and the picture would sit off its bone.
    picture->readjustSize();
    picture->setPivotX(picture->width() / 2);
    picture->setPivotY(picture->height() / 2);
    slot.setDisplay(picture);
}

} // namespace

BossPanel::BossPanel(Handler<> onFight, ScreenLabels labels, Ref<gpu::RenderLayer> imageLayer)
    : _onFight(std::move(onFight)), _labels(std::move(labels)), _imageLayer(std::move(imageLayer))
{
}

void BossPanel::init()
{
    const auto& bg = GameSYS::textures->bg;
    _background = addChild(create<gpu::Image>(bg.bg_top_01_00()));
    _background->setScale9Grid(Rectangle{22, 16, 2, 41.5});
    LayoutUtil::setSize(_background, 920, 510);
    _titleStrip = addChild(create<gpu::Image>(bg.title_bg_01_a()));
    _titleStrip->setScale9Grid(Rectangle{215, 0, 25, 134});
    _titleStrip->setWidth(1100);
    _titleStrip->setRenderLayer(_imageLayer);
    _title = _labels.add(*this, "", 42);
    _description = addPlainLabel(*this, _labels, 32, 400);
    _description->setHeight(100);

    _bigBoss = GameSYS::assets->boss->createFastArmature("boss/boss_big_animation");
    addChild(_bigBoss->display());
    skeletal::Slot& bossSlot = _bigBoss->getSlot(BIG_BOSS_BONE);
    // A first picture for the bone, until setBossTexture() replaces its texture.
    _bossPicture = create<gpu::Image>(GameSYS::assets->boss->createTexture("boss/boss_random"));
    _bossPicture->setRenderLayer(_imageLayer);
    putIntoBone(bossSlot, _bossPicture);

    buildFightButton();
    buildChest();
}

void BossPanel::buildFightButton()
{
    constexpr int ICON_HEIGHT = 55;
    _fightContent = create<gpu::Sprite>();
    _fightLabel = _labels.add(*_fightContent, "", 34);
    _energyIcon = _fightContent->addChild(create<gpu::Image>(GameSYS::textures->imgs.energy_ico()));
    _energyIcon->setScale(ICON_HEIGHT / _energyIcon->height());
    _costLabel = _labels.add(*_fightContent, "", 36);
    // The content is handed over while its texts are still empty. updateLayout() arranges it later
    // and then refreshes the button.
    _fightButton =
        addChild(CustomButton::withIcon(_fightContent, {this, [this] { _onFight(); }}, ButtonSkin::RECT_ORANGE_BUTTON));
    _fightButton->setBaseWidth(260);
    _fightButton->setBaseHeight(128);
}

void BossPanel::buildChest()
{
    _chest = addChild(create<gpu::Sprite>());
    _chestArmature = GameSYS::assets->guiAnimations2->createFastArmature("open_chest/mainAnim");
    _chest->addChild(_chestArmature->display());
    skeletal::Slot& slot = _chestArmature->getSlot(CHEST_BONE);
    // The bone's own display is about to be replaced, so it is disposed of here. The slot may have
    // none.
    if (const auto first = slot.display())
        first->dispose();
    _chestPicture = create<gpu::Image>(GameSYS::assets->misc->createTexture("chests/Giant"));
    _chestPicture->setRenderLayer(_imageLayer);
    putIntoBone(slot, _chestPicture);
    _chestTitle = _labels.add(*_chest, "", 32);
    _chestDescription = addPlainLabel(*_chest, _labels, 32, 380);
}

// Needed before load() on a challenge panel, because loadChallenge() uses these entries without a
// check. The random panel goes without them, so shared code such as advance() and updateLayout()
// tests for null.
void BossPanel::createBoss3Panel()
{
    _smallRow = addChild(create<gpu::Sprite>());
    display::ExternalAssetLibrary& boss = *GameSYS::assets->boss;
    for (int k = 0; k < std::ssize(_smallBosses); ++k) {
        SmallBoss& entry = _smallBosses[k];
        entry.arrow = _smallRow->addChild(create<gpu::Image>(GameSYS::textures->imgs.arrow_right()));
        entry.picture = _smallRow->addChild(create<gpu::Image>(boss.createTexture("boss/boss_usual")));
        // The same picture, darkened and laid over the first. At alpha 1 the boss looks locked;
        // fading it to 0 brings out the bright picture underneath.
        entry.dark = _smallRow->addChild(create<gpu::Image>(boss.createTexture("boss/boss_usual")));
        entry.dark->setFilter(gpu::ColorMatrix::tint(0x000000, DARKNESS));
        entry.armature = boss.createFastArmature("boss/boss_usual_animation");
        _smallRow->addChild(entry.armature->display());
        for (const auto& image : {entry.picture, entry.dark})
            image->setPosition(SMALL_BOSS_STEP * k, 0);
        // Armature and pictures share one origin in each place: x = 0, 185, 370.
        entry.armature->display()->setPosition(SMALL_BOSS_STEP * k, 0);
        LayoutUtil::moveRightOf(entry.arrow, entry.picture, -50);
        LayoutUtil::moveToSameCenterY(entry.arrow, entry.picture);
    }
    // Only the arrows between bosses point anywhere.
    _smallBosses.back().arrow->setVisible(false);
    _endSound = create<Audio>(AudioConstants::PVE_END);
}

void BossPanel::setTitleBG(std::string_view color)
{
    const auto& bg = GameSYS::textures->bg;
    // Any name but "red" gives the other strip, "blue" included.
    _titleStrip->setTexture(color == "red" ? bg.title_bg_01_b() : bg.title_bg_01_a());
}

void BossPanel::load(int bossIndex, bool flag)
{
    // Fades and calls left from an earlier load would still change alphas or start the big boss
    // after this load has set them. The lists are emptied at the same time, ready for the new
    // ones.
    for (auto running : std::exchange(_tweens, {}))
        tween::kill(running);
    for (auto& call : std::exchange(_calls, {}))
        call.kill();

    if (panelType() == RANDOM)
        loadRandom();
    if (panelType() == RANDOM && flag)
        playBigBoss(BIG_BOSS_DELAY);
    if (panelType() == CHALLENGE)
        loadChallenge(bossIndex, flag, _lastBoss);
    // Both are updated after loadChallenge(), which needs their values from the load before.
    _firstTimeShow = false;
    _lastBoss = bossIndex;

    putIntoBone(_bigBoss->getSlot(BIG_BOSS_BONE), _bossPicture);
    _fightLabel->setText(AppSYS::locale->getSourceText("battle.fight").value_or(""));
    _chestArmature->animation().gotoAndPlay("ani1");
    StarMouseUtil::addClickEventListener(showing(), _chestPicture, {this, &BossPanel::onChestTap});
    EnterFramer::addEnterFrameUpdate(showing(), {this, &BossPanel::advance});
    updateLayout();
}

void BossPanel::loadRandom()
{
    _bigBoss->animation().gotoAndStop("ani1", 0);
}

void BossPanel::loadChallenge(int bossIndex, bool isCompleted, int lastBoss)
{
    const int b = bossIndex;
    int from = lastBoss;
    int shift = 0;
    // The index has changed, so the steps are played one second apart. From 0 to 1, boss 0 gets
    // its overlay animation at 1 s and boss 1 loses its darkness at 2 s, while boss 2 stays dark.
    // Places before the old index are left as they were.
    if (b != from) {
        // Index 0 after another one means a new pack, so all three places start afresh.
        if (b == 0)
            from = 0;
        for (int k = from; k <= 2; ++k) {
            SmallBoss& entry = _smallBosses[k];
            entry.armature->display()->setAlpha(0);
            entry.armature->animation().gotoAndPlay("0");
            // The place at the old index was the one already lit, so it is not darkened again.
            if (k != from)
                entry.dark->setAlpha(1);
            const double delay = 1 + (k - from);
            if (k < b)
                _tweens.push_back(tween::to(entry.armature->display(), FADE_TIME).alpha(1).delay(delay));
            if (k == b)
                _tweens.push_back(tween::to(entry.dark, FADE_TIME).alpha(0).delay(delay));
        }
        // Together with the subtraction of from below, this holds the big boss back until the last
        // small one has faded in. From 2 to 3 that fade ends at 1.5 s, and the delay is 0.5 + 3 -
        // 2 = 1.5 s.
        shift = 3;
    } else {
        // Nothing has changed, so the end state is set at once without fades. With index 1, place
        // 0 shows its overlay animation, place 1 is lit and place 2 is dark.
        for (int k = 0; k <= 2; ++k) {
            SmallBoss& entry = _smallBosses[k];
            entry.armature->animation().gotoAndPlay("0");
            entry.armature->display()->setAlpha(k < b ? 1 : 0);
            entry.dark->setAlpha(k == b ? 0 : 1);
        }
    }

    _bigBoss->animation().gotoAndStop("ani1", 0);
    // If the index was 3 already, the delay is 0.5 + 0 - 3 = -2.5, and playBigBoss() starts at
    // once. A completed challenge rests on the "end" animation instead.
    if (b == 3 && !isCompleted)
        playBigBoss(BIG_BOSS_DELAY + shift - from);
    else if (isCompleted)
        _bigBoss->animation().gotoAndStop("end", 0);

    // Silent on the first showing, after completion and when nothing has changed. It is silent for
    // a new pack too, since from was set to 0 above and equals the index.
    if (!_firstTimeShow && !isCompleted && from != b)
        _calls.push_back(tween::delayedCall(1 + b, {_endSound, [sound = _endSound.get()] { sound->play(); }}));
}

void BossPanel::playBigBoss(double delay)
{
    const auto play = [this] { _bigBoss->animation().gotoAndPlay("ani1", {.playTimes = 1}); };
    if (delay <= 0)
        play();
    else
        _calls.push_back(tween::delayedCall(delay, {this, play}));
}

void BossPanel::advance(const EnterFrameEvent& frame)
{
    const double seconds = frame.seconds();
    _chestArmature->advanceTime(seconds);
    _bigBoss->advanceTime(seconds);
    for (const SmallBoss& entry : _smallBosses) {
        // Null in a panel that has no row of small bosses.
        if (entry.armature)
            entry.armature->advanceTime(seconds);
    }
}

void BossPanel::onChestTap()
{
    MainModeManager::instance()->gotoBoss();
}

void BossPanel::setTitle(const std::string& text)
{
    _title->setText(text);
}

void BossPanel::setDescription(const std::string& text)
{
    _description->setText(text);
    _description->display()->setVisible(!text.empty());
}

void BossPanel::setEnergyCoast(const std::string& text)
{
    _costLabel->setText(text);
}

void BossPanel::setChestDescription(const std::string& text)
{
    _chestDescription->setText(text);
}

void BossPanel::setChestTitle(const std::string& text, std::uint32_t color)
{
    _chestTitle->setColor(color);
    _chestTitle->setText(text);
}

void BossPanel::setFightBtnEnabled(bool enabled)
{
    _fightButton->setIsDisabled(!enabled);
}

void BossPanel::setBossTexture(const Ref<gpu::Texture>& texture)
{
    constexpr double BOSS_HEIGHT = 280;
    _bossPicture->setTexture(texture);
    putIntoBone(_bigBoss->getSlot(BIG_BOSS_BONE), _bossPicture);
    // Scaled after putIntoBone(), when the height is that of the new texture. A picture 560 high
    // gives 0.5 and one 140 high gives 2, so small pictures are enlarged.
    _bigBoss->display()->setScale(BOSS_HEIGHT / _bossPicture->height());
}

void BossPanel::setChestTexture(const Ref<gpu::Texture>& texture)
{
    constexpr double MAX_CHEST_WIDTH = 160;
    _chestPicture->setTexture(texture);
    putIntoBone(_chestArmature->getSlot(CHEST_BONE), _chestPicture);
    // Measured by the picture: the sparks around it would make the armature look wider.
    _chestArmature->display()->setScale(std::min(1.0, MAX_CHEST_WIDTH / _chestPicture->width()));
}

// Puts the label above a row of icon and value. The wider of the two keeps its left edge at 0 and
// the narrower is centred on it: under a label 200 wide, a row of 120 starts at 40. The PvE
// screen's unlock button uses it too, and the caller refreshes the button afterwards.
void BossPanel::stackButtonContent(const Ref<display::NativeTextArea>& label, const Ref<gpu::Image>& icon,
                                   const Ref<display::NativeTextArea>& value)
{
    using namespace LayoutUtil;
    moveRightOf(value, icon, 4);
    moveToSameCenterY(value, icon);
    LayoutGroup row(icon, value);
    moveToPosition(label, 0, 0);
    moveBelow(row, label);
    moveToLeftBound(row, 0);
    if (label->width() > MeasureUtil::getWidth(row))
        moveToSameCenterX(row, label);
    else
        moveToSameCenterX(label, row);
}

void BossPanel::updateLayout()
{
    using namespace LayoutUtil;
    // The title strip is the fixed point and the rest follows from it. With the strip 1100 wide
    // and the background 920, the background starts at x = 90 and the description at 130.
    moveToPosition(_titleStrip, 0, 0);
    moveToTopBound(_background, 60);
    moveToSameCenterX(_background, _titleStrip);
    moveToSameCenter(_title, _titleStrip, 0, -20);
    moveToLeftBound(_description, _background->x() + 40);
    moveToTopBound(_description, 150);

    // The button has to be placed before the boss, which stands on its top edge.
    moveToRightBound(_fightButton, MeasureUtil::getRight(_background) - 40);
    moveToBottomBound(_fightButton, MeasureUtil::getBottom(_background) - 45);
    stackButtonContent(_fightLabel, _energyIcon, _costLabel);
    _fightButton->refresh();

    const auto& chestView = _chestArmature->display();
    chestView->setPosition(0, 0);
    moveToPosition(_chestTitle, 180, 0);
    moveBelow(_chestDescription, _chestTitle, 3);
    moveToSameLeft(_chestDescription, _chestTitle);
    moveToLeftBound(_chest, _background->x() + 30);
    moveToBottomBound(_chest, MeasureUtil::getBottom(_background) - 30);

    // Placed by the picture, since the armature's lights reach far beyond it.
    const auto& boss = _bigBoss->display();
    const Rectangle drawn = _bossPicture->getBounds(this);
    const LayoutBox button(_fightButton);
    // Moves the armature by the distance between where the picture is drawn and where it belongs.
    // With the button's centre at 800 and the picture's at 300, x grows by 500; once the picture
    // is in place the difference is 0, so repeated layouts do not add up.
    boss->setX(boss->x() + MeasureUtil::getCenterX(button) - (drawn.x + drawn.width / 2));
    boss->setY(boss->y() + MeasureUtil::getTop(button) - (drawn.y + drawn.height));
    if (_smallRow)
        moveToPosition(_smallRow, _background->x() + 30, 168);
}

} // namespace mq::game
