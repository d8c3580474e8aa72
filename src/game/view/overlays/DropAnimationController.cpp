/*
 * Turns rewards into short "+N" skeletal animations. The load functions show a reward list as one
 * row; showAnim builds an armature for each amount, places it in the stack of its kind and lays
 * out the row. A frame handler then advances the running armatures until completion takes each off
 * the layer and out of its stack. Placement rests on the rectangle set by onResize, so a size has
 * to arrive before the first reward.
 */
#include "game/view/overlays/DropAnimationController.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/gfx/GFXAssets.h"
#include "game/model/drop/DropItems.h"
#include "game/model/drop/PromiseItems.h"
#include "game/utils/EnterFramer.h"
#include "game/view/DesignSpace.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

// In the order of the kinds: showAnim subtracts GOLD to get the index, so CRYSTAL, which is 2,
// finds entry 1. The stacks share that index.
constexpr std::array ARMATURES{"gold/mainAnim", "crystal/mainAnim", "exp/mainAnim"};

constexpr int MAX_PLACES = 10;
/// From the middle of the screen to the first place of a stack, and from each place to the next.
constexpr int FIRST_PLACE_Y = -200;
constexpr int PLACE_STEP = 50;
constexpr int ROW_STEP = 250;

void writeAmount(skeletal::Armature& armature, int value)
{
    const auto label = display::VivarLabelFactory::default52BitmapLabel();
    label->setText(fmt::format("+{}", value));
    skeletal::Bone& bone = armature.getBone("text");
    // A pivot in the middle keeps the amount centred on the bone however many digits it has, so
    // the text must be set before its size is read.
    label->display()->setPivot(bone.display()->width() / 2, bone.display()->height() / 2);
    bone.setDisplay(label->display());
}

template <class CurrencyItem, class XPItem, class Item>
void showRow(DropAnimationController& controller, const std::vector<Ref<Item>>& items)
{
    const LayoutGroup row;
    for (const Ref<Item>& item : items) {
        if (const auto currency = item.template as<CurrencyItem>())
            controller.showAnim(currency->currencyId, trunc32(currency->value), row);
        else if (const auto xp = item.template as<XPItem>())
            controller.showAnim(DropAnimationController::EXPERIENCE, xp->value, row);
        else
            logger().logWarning(fmt::format("No animation for a reward of kind {}", item->id));
    }
}

} // namespace

void DropAnimationController::init()
{
    _moneySound = create<Audio>(AudioConstants::MONEY_UP);
}

void DropAnimationController::onResize(int width, int height)
{
    _screen = designRectangle(width, height);
    _layer->setScale(designScale(height));
}

void DropAnimationController::showAnim(int kind, int value, LayoutGroup group)
{
    const auto index = static_cast<std::size_t>(kind - GOLD);
    // at() throws for a kind outside the table, before the unchecked index into the stacks below.
    const Ref<skeletal::Armature> armature = GameSYS::assets->guiAnimations2->createFastArmature(ARMATURES.at(index));
    Stack& stack = _stacks[index];
    // Places run from 0 to 9 and then start over; an emptied stack begins at 0 again. Place 3
    // stands at -200 + 3 * 50 = -50 from the middle, and the one after place 9 is back at -200.
    stack.place = stack.running.empty() ? 0 : (stack.place + 1) % MAX_PLACES;
    stack.running.push_back(armature);
    EnterFramer::addEnterFrameUpdate({this, &DropAnimationController::advance});

    writeAmount(*armature, value);
    const auto view = _layer->addChild(armature->display());
    view->setTouchable(false);
    armature->animation().gotoAndPlay("ani1", {.playTimes = 1});
    armature->advanceTime(0);
    armature->onComplete.addHandler({this, &DropAnimationController::onAnimationComplete});

    LayoutUtil::moveToSameCenterY(view, _screen, FIRST_PLACE_Y + stack.place * PLACE_STEP);
    group.addElement(view);
    group.arrangeInHorizontalLineWithGrid(ROW_STEP);
    LayoutUtil::moveToSameCenterX(group, _screen);
    _moneySound->play();
}

void DropAnimationController::loadPromise(const Ref<PromiseArrayItem>& promises)
{
    showRow<PromiseCurrencyItem, PromiseXPItem>(*this, promises->promises);
}

void DropAnimationController::loadDrop(const Ref<BaseDropItem>& drop)
{
    const auto list = drop.as<DropArrayItem>();
    // A single reward becomes a list of one, so both forms go through showRow alike.
    showRow<DropCurrencyItem, DropXPItem>(*this, list ? list->drops : std::vector{drop});
}

void DropAnimationController::advance(const EnterFrameEvent& event)
{
    for (const Stack& stack : _stacks) {
        // A copy: an animation that completes leaves the list.
        for (const auto& armature : std::vector(stack.running))
            armature->advanceTime(event.seconds());
    }
}

void DropAnimationController::onAnimationComplete(skeletal::Armature& armature)
{
    armature.display()->removeFromParent();
    armature.dispose();
    // The armature's kind is not known here, so each stack is searched; a stack that does not hold
    // it stays as it was.
    for (Stack& stack : _stacks)
        std::erase(stack.running, &armature);
}

} // namespace mq::game
