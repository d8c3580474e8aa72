/*
 * Previews a card on the arena, showing what it would put down and where. `load` builds the
 * picture for one card and level; `update` then turns a view point into a field dot, asks the game
 * logic for the resulting positions and moves the picture to them. Those positions are the shared
 * state: the marks and the units are placed from them, so `findPositions` has to run first.
 * `clear` hands the unit animations back to AssetsByUnit.
 */
#include "game/screens/battle/hud/hand/DollStates.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/lib/ControlLibrary.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/screens/battle/ViewPort.h"
#include "game/screens/battle/animations/FakeUnitAnimation.h"
#include "game/screens/battle/views/RadiusImage.h"

namespace mq::game {

// Call it once per object and before the other methods: it adds children on each call, and
// `unitKind` and `findPositions` read the two fields that it sets first.
void BaseDollState::load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info)
{
    renderInfo = info;
    card = cardItem;
    _radius = addChild(create<RadiusImage>());
    _radius->setVisible(false);
    _label = HudLabels::add(*this, 32, HudLabels::COLOR_WHITE,
                            card->title + "\n" + AppSYS::locale->text("battle.unitLevel", {{"value", level}}));
}

const battle::UnitLibItem& BaseDollState::unitKind() const
{
    return renderInfo->gameLogic->libraries.unit->require(card->unitId);
}

void BaseDollState::findPositions(Point point)
{
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    const battle::Dot dot = renderInfo->viewPort->pointToDot(point);
    const battle::ZoneList zones = logic.getAllowedZones(GameSYS::playerId, card->unitId);
    positions.clear();
    // `positions` has just been emptied, so the fallback of `value_or` is an empty list, and a
    // lookup that fails at either step leaves no positions.
    if (const auto place = logic.getActualLocation(dot.x, dot.y, *card, zones))
        positions = logic.getPositions(*place, *card, GameSYS::playerId, zones).value_or(positions);
}

// Needs at least one position, since `back()` on an empty vector is undefined.
void BaseDollState::placeMarks()
{
    const ViewPort& viewPort = *renderInfo->viewPort;
    const Point point = viewPort.dotToPoint(positions.back());
    const double lift = std::abs(viewPort.logicDistanceToViewY(ControlLibrary::instance()->cursorOffset)) + 25;
    _radius->setPosition(point);
    // Centres the label 10 to the right of the point: at x 200 and with a width of 100 it starts
    // at 160. Its lower edge ends up `lift` above the point.
    _label->move(point.x + 10 - _label->width() / 2, point.y - lift - _label->height());
}

void MagicDollState::load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info)
{
    BaseDollState::load(cardItem, level, info);
    for (const Ref<battle::BaseAbilityLibItem>& ability : unitKind().abilities) {
        // The first area ability with a positive radius decides the circle; later ones are
        // ignored.
        const auto area = ability.as<battle::AreaAbilityLibItem>();
        if (area && area->radius > 0) {
            _radius->setRadius(area->radius, *info);
            break;
        }
    }
}

void MagicDollState::update(Point point, bool isPhantom)
{
    findPositions(point);
    _label->setVisible(!isPhantom);
    if (!positions.empty()) {
        _radius->setVisible(true);
        placeMarks();
    }
}

void NormalDollState::load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info)
{
    BaseDollState::load(cardItem, level, info);
    // The layers must exist before the units, because `addUnit` puts each animation into
    // `_ownInfo->unitLayer`.
    createLayers();
    while (_units.size() < card->grid.size())
        addUnit();
    drawAttackRange();
}

void NormalDollState::createLayers()
{
    _ownInfo = create<RenderInfo>();
    _ownInfo->viewPort = renderInfo->viewPort;
    _ownInfo->setState(renderInfo->state, renderInfo->logic);
    // The order of this list is the drawing order, with the ground at the back.
    for (const auto layer :
         {&RenderInfo::groundLayer, &RenderInfo::unitLayer, &RenderInfo::projectileLayer, &RenderInfo::topLayer})
        (*_ownInfo).*layer = addChild(create<gpu::Sprite>());
    _ownInfo->projectileLayerTop = _ownInfo->topLayer;
    addChild(_label->display());
}

void NormalDollState::addUnit()
{
    constexpr int PREVIEW_UNIT_ID = -1000;
    constexpr const char* OWN_COLOR = "blue";
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    Ref<BaseUnitAnimation> unit = AssetsByUnit::getAnimationByUnit(card->unitId, OWN_COLOR);
    // Without this fallback a unit that has no animation would leave a null entry, which the calls
    // below would dereference.
    if (!unit)
        unit = create<FakeUnitAnimation>();
    _units.push_back(_ownInfo->unitLayer->addChild(unit));
    unit->load(nullptr, PREVIEW_UNIT_ID, logic.libraries.unit->getItem(card->unitId), _ownInfo, OWN_COLOR);
    unit->setDirection(0, 10 * logic.directionYByPlayer(GameSYS::playerId), renderInfo->viewPort->isFlipped(), nullptr);
}

void NormalDollState::drawAttackRange()
{
    const battle::UnitLibItem& kind = unitKind();
    const auto* attack = kind.ability<battle::AttackAbilityLibItem>();
    if (kind.isBuildingOrTower && attack) {
        // Unless the range counts from centre to centre, it starts at the building's edge: a range
        // of 5 with a collision radius of 1 draws a circle of 6.
        const double range = attack->range + (attack->center2CenterRadius ? 0 : kind.collisionRadius);
        _radius->setRadius(range, *renderInfo, attack->minRange);
    }
}

void NormalDollState::update(Point point, bool isPhantom)
{
    findPositions(point);
    _ownInfo->unitLayer->setVisible(!positions.empty());
    _label->setVisible(!positions.empty() && !isPhantom);
    if (positions.empty())
        return;

    // The unit lowest on the screen comes last, and so is drawn in front.
    const ViewPort& viewPort = *renderInfo->viewPort;
    std::ranges::stable_sort(positions, {}, [&](const battle::Dot& dot) { return viewPort.dotToPoint(dot).y; });
    // There must be a position for each unit, as `at` throws when the list is shorter.
    for (std::size_t i = 0; i < _units.size(); ++i)
        _units[i]->setPosition(viewPort.dotToPoint(positions.at(i)));
    _radius->setVisible(!isPhantom);
    // Has to follow the sort, which makes the last position, where the marks go, the lowest on the
    // screen.
    placeMarks();
}

void NormalDollState::clear()
{
    // The exchange empties `_units` before the loop, so a second call finds nothing to hand back
    // twice.
    for (const Ref<BaseUnitAnimation>& unit : std::exchange(_units, {})) {
        unit->clear();
        unit->setPosition(0, 0);
        unit->removeFromParent();
        AssetsByUnit::pushUnitAnimation(unit);
    }
}

} // namespace mq::game
