#pragma once

#include "platform/core/Signal.h"
#include "platform/vector/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::battle {
struct FirePoint;
struct Unit;
} // namespace mq::battle

namespace mq::display {
class MiniButton;
}

namespace mq::runtime {
struct MouseEvent;
}

namespace mq::vec {
class Shape;
class TextField;
struct KeyboardEvent;
struct MouseEvent;
} // namespace mq::vec

namespace mq::game {

struct RenderInfo;
class UnitView;

/// One number to edit: a label left of the origin, a field at it and a "Set" button right of it.
class EditStatPanel final : public vec::Sprite {
public:
    void load(const std::string& label, const Handler<double>& onValue);
    void setValue(double value);
    /// What "Set" and Enter do: the text as a number, an empty one as 0.
    void submit();

    const Ref<vec::TextField>& field() const { return _field; }

private:
    void init() override;
    void onKey(vec::KeyboardEvent& event);

    Ref<vec::TextField> _label;
    Ref<vec::TextField> _field;
    Ref<display::MiniButton> _button;
    Handler<double> _onValue;
};

/// Edits a unit kind's fire point in place.
class FirePointPanel final : public vec::Sprite {
public:
    Signal onFirePointChanged;

    /// The kind's own fire point, which the panel changes.
    void load(battle::FirePoint* firePoint);

private:
    void init() override;
    void change(double battle::FirePoint::* field, double value);

    Ref<EditStatPanel> _dx;
    Ref<EditStatPanel> _dy;
    Ref<EditStatPanel> _radius;
    battle::FirePoint* _firePoint = nullptr;
};

/// The speed of the editor's battle on a track, and single steps.
class TimeScalePanel final : public vec::Sprite {
public:
    static constexpr double MIN_TIME = 0;
    static constexpr double MAX_TIME = 2;
    static constexpr double BASE_WIDTH = 120;
    static constexpr double NON_LINEARITY = 2;

    Signal1<double> onTimeScaleChanged;
    Signal onStep;

    /// The factor at a place on the track, and the place of a factor.
    static double factorAt(double x);
    static double placeOf(double factor);

    void renderState(const RenderInfo& renderInfo);
    void choose(double factor);
    void step();
    std::string title() const;

private:
    void init() override;
    void show(double factor);
    void onTrackPressed(vec::MouseEvent& event);
    void onPointerMoved(const runtime::MouseEvent& event);
    void chooseAtStage(double stageX);
    void onKey(vec::KeyboardEvent& event);

    Ref<vec::TextField> _title;
    Ref<vec::TextField> _time;
    Ref<vec::Sprite> _track;
    Ref<vec::Shape> _cursor;
    bool _isDragging = false;
    /// While the track is dragged.
    ShowingScope _drag;
};

/// The timeline of a unit's swing: the rules' attack in red, the clip in blue, the hit and the present.
class AttackVizualizationPanel final : public vec::Sprite {
public:
    static constexpr double BASE_WIDTH = 300;
    static constexpr double LINE_HEIGHT = 15;

    void renderState(const RenderInfo& renderInfo, const battle::Unit& unit, const UnitView* view);

private:
    void init() override;

    Ref<vec::Shape> _drawing;
    Ref<vec::TextField> _durationLabel;
    Ref<vec::TextField> _endLabel;
    Ref<vec::TextField> _pointLabel;
};

/// Where a unit's shots start, drawn around the unit's place.
class FirePointVizializer final : public vec::Sprite {
public:
    void renderUnit(const battle::Unit& unit, const RenderInfo& renderInfo);
};

} // namespace mq::game
