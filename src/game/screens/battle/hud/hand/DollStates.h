#pragma once

#include "game/logicServer/math/Dot.h"
#include "game/screens/battle/hud/HudLabels.h"

namespace mq::battle {
struct CardLibItem;
struct UnitLibItem;
} // namespace mq::battle

namespace mq::game {

class BaseUnitAnimation;
class RadiusImage;
struct RenderInfo;

/// The preview of one card, with its name and level above it. It asks the battle's own rules where the card would
/// come down.
class BaseDollState : public gpu::Sprite {
public:
    Ref<RenderInfo> renderInfo;
    Ref<const battle::CardLibItem> card;
    /// Where the units would stand, in field units; empty when the card cannot be played at the last point.
    std::vector<battle::Dot> positions;

    virtual void load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info);
    virtual void clear() {}
    /// Takes a view point. A phantom shows no label.
    virtual void update(Point point, bool isPhantom) = 0;

protected:
    const battle::UnitLibItem& unitKind() const;
    void findPositions(Point point);
    /// Brings the radius and the label to the last of the positions.
    void placeMarks();

    Ref<RadiusImage> _radius;
    Ref<display::NativeTextArea> _label;
};

/// A spell: the circle that it covers.
class MagicDollState final : public BaseDollState {
public:
    void load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info) override;
    void update(Point point, bool isPhantom) override;
};

/// Troops in their formation, or a building within its range.
class NormalDollState final : public BaseDollState {
public:
    void load(const Ref<const battle::CardLibItem>& cardItem, int level, const Ref<RenderInfo>& info) override;
    void clear() override;
    void update(Point point, bool isPhantom) override;

private:
    void createLayers();
    void addUnit();
    void drawAttackRange();

    /// The battle's, but with layers of this preview for the animations to draw into.
    Ref<RenderInfo> _ownInfo;
    std::vector<Ref<BaseUnitAnimation>> _units;
};

} // namespace mq::game
