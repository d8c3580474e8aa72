/*
 * Draws and runs the small tools of the unit editor: number fields, a speed track, a swing
 * timeline and a fire-point marker. The editing panels write through a handler or a pointer they
 * are given and report through signals, so they know nothing of the screen that holds them. The
 * two views of a unit keep no battle data and redraw from what each call passes in. Values set
 * from outside go through setValue or show, which send nothing, while user input goes through
 * submit or choose, which do.
 */
#include "game/screens/editor/EditorPanels.h"
#include "game/screens/editor/VectorPlacing.h"

#include "display/components/mini/nat/MiniButton.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/animations/DirectionalAnimation.h"
#include "game/screens/battle/views/UnitView.h"
#include "game/utils/TFGenerator.h"
#include "platform/runtime/Stage.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "util/MathUtil.h"

#include <numbers>

namespace mq::game {

namespace {

constexpr std::uint32_t FIELD_COLOR = 0xE7E7E7;
constexpr std::uint32_t RED = 0xFF4444;
constexpr std::uint32_t BLUE = 0x4444FF;
constexpr std::uint32_t YELLOW = 0xFFFF00;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr double BAR_ALPHA = 0.8;

Ref<vec::TextField> label(double size, std::string_view text = {})
{
    return TFGenerator().label().black().bold().setSize(size).autoSizeLeft().text(text).tf();
}

// Rounds to whole percents: 0.25 gives "25%" and 1 gives "100%", the figure the speed title starts
// with.
std::string percent(double share)
{
    return toFixed(share * 100, 0) + "%";
}

} // namespace

void EditStatPanel::init()
{
    constexpr double LABEL_GAP = 5;
    constexpr double BUTTON_X = 55;
    _label = adopt(*this, label(16));
    _label->setX(-LABEL_GAP);
    _field = adopt(*this, TFGenerator().black().setSize(16).left().singleline().tf());
    _field->setType(vec::TextFieldType::Input);
    _field->setBackground(true);
    _field->setBackgroundColor(FIELD_COLOR);
    _field->setWidth(50);
    _field->setHeight(20);
    _field->onKeyDown.addHandler({this, &EditStatPanel::onKey});
    _button = create<display::MiniButton>("Set", Handler<display::BaseComponent&>{this, &EditStatPanel::submit});
    _button->move(BUTTON_X, 0);
    addChild(_button->display());
}

// The label is placed after its text is set, because its width depends on it: a text 80 wide goes
// to x = -85 and so ends 5 left of the field.
void EditStatPanel::load(const std::string& text, const Handler<double>& onValue)
{
    _label->setText(text);
    _label->setX(-5 - _label->width());
    _onValue = onValue;
}

void EditStatPanel::setValue(double value)
{
    _field->setText(numberToString(value));
}

// Text that gives no finite number is dropped without a message and stays in the field; so is any
// value entered before load has supplied a handler.
void EditStatPanel::submit()
{
    const double value = stringToNumber(_field->text());
    if (std::isfinite(value) && _onValue)
        _onValue(value);
}

void EditStatPanel::onKey(vec::KeyboardEvent& event)
{
    if (event.key == runtime::Key::Enter)
        submit();
}

void FirePointPanel::init()
{
    constexpr double SPACING = 10;
    double y = 0;
    // The loop takes the addresses of the three members so that it can fill them, and stacks each
    // panel by the measured height of the one before it.
    for (Ref<EditStatPanel>* panel : {&_dx, &_dy, &_radius}) {
        *panel = adopt(*this, create<EditStatPanel>());
        (*panel)->setY(y);
        y += (*panel)->height() + SPACING;
    }
    _dx->load("dx", {this, [this](double value) { change(&battle::FirePoint::dx, value); }});
    _dy->load("dy", {this, [this](double value) { change(&battle::FirePoint::dy, value); }});
    _radius->load("radius", {this, [this](double value) { change(&battle::FirePoint::radius, value); }});
}

// Keeps the pointer without owning it, so the fire point must live until the next load. Null
// detaches the panel: the fields keep their last figures, and change ignores what is entered.
void FirePointPanel::load(battle::FirePoint* firePoint)
{
    _firePoint = firePoint;
    if (!firePoint)
        return;
    _dx->setValue(firePoint->dx);
    _dy->setValue(firePoint->dy);
    _radius->setValue(firePoint->radius);
}

// One setter serves all three fields, as the member pointer picks which to write. The signal goes
// out after the write, so handlers already read the new value.
void FirePointPanel::change(double battle::FirePoint::* field, double value)
{
    if (!_firePoint)
        return;
    _firePoint->*field = value;
    onFirePointChanged.send();
}

// Places outside the track are clamped, so a drag to x = 150 counts as 120 and gives MAX_TIME.
double TimeScalePanel::factorAt(double x)
{
    return MathUtil::nonlinearInterp(0, MIN_TIME, BASE_WIDTH, MAX_TIME, NON_LINEARITY, std::clamp(x, 0.0, BASE_WIDTH));
}

// The inverse of factorAt: the two ranges change places and the exponent becomes its reciprocal,
// 1/2 for 2. Both must change together, or the cursor would stand away from the pointer that chose
// the factor.
double TimeScalePanel::placeOf(double factor)
{
    return MathUtil::nonlinearInterp(MIN_TIME, 0, MAX_TIME, BASE_WIDTH, 1 / NON_LINEARITY,
                                     std::clamp(factor, MIN_TIME, MAX_TIME));
}

void TimeScalePanel::init()
{
    constexpr double TRACK_HEIGHT = 30;
    constexpr double CURSOR_RADIUS = 5;
    _title = adopt(*this, label(16, "Time scale: 100%"));
    _time = adopt(*this, label(10, "0"));
    _time->setY(_title->height());
    _track = adopt(*this, create<vec::Sprite>());
    _track->setY(_title->height() + 20);
    vec::Graphics& track = _track->graphics();
    track.beginFill(0x000000, 0.1);
    track.drawRect(0, 0, BASE_WIDTH, TRACK_HEIGHT);
    track.endFill();
    track.lineStyle(1, 0x000000);
    track.moveTo(0, TRACK_HEIGHT / 2);
    track.lineTo(BASE_WIDTH, TRACK_HEIGHT / 2);
    // The cursor is a child of the track, so its x is the very place that placeOf returns.
    _cursor = adopt(*_track, create<vec::Shape>());
    _cursor->graphics().beginFill(0x000000);
    _cursor->graphics().drawCircle(0, 0, CURSOR_RADIUS);
    _cursor->setY(TRACK_HEIGHT / 2);
    _track->onMouse(vec::Mouse::Down).addHandler({this, &TimeScalePanel::onTrackPressed});

    const double buttonsY = _track->y() + TRACK_HEIGHT + 10;
    double x = 0;
    for (const auto& [text, action] : {std::pair<const char*, Handler<>>{"step", {this, &TimeScalePanel::step}},
                                       {"100%", {this, [this] { choose(1); }}}}) {
        const auto button = create<display::MiniButton>(text, Handler<display::BaseComponent&>(action));
        button->resize(60, 40);
        button->move(x, buttonsY);
        addChild(button->display());
        x += 60 + 10;
    }
    // Listens on the whole stage, so the space bar needs no focus on this panel; onKey ignores it
    // while the panel is not on a stage.
    vec::Stage::instance().onKeyDown.addHandler({this, &TimeScalePanel::onKey});
    // Uses show and not choose, so that building the panel sends no change of speed.
    show(1);
}

std::string TimeScalePanel::title() const
{
    return _title->text();
}

void TimeScalePanel::show(double factor)
{
    _title->setText("Time scale: " + percent(factor));
    _cursor->setX(placeOf(factor));
}

void TimeScalePanel::choose(double factor)
{
    show(factor);
    onTimeScaleChanged.send(factor);
}

// The order matters: the speed handler in EditorScreen sets allowedSteps to -1, and the step
// handler then sets the limit. Sent the other way round, the speed change would wipe out the step.
void TimeScalePanel::step()
{
    choose(1);
    onStep.send();
}

// Takes the speed from the battle itself, so the cursor also follows changes made elsewhere, and
// sends no signal back.
void TimeScalePanel::renderState(const RenderInfo& renderInfo)
{
    show(renderInfo.state->timeManager.timeScale);
    _time->setText(toFixed(renderInfo.state->timeManager.gameTime, 0));
}

void TimeScalePanel::onTrackPressed(vec::MouseEvent& event)
{
    chooseAtStage(event.stagePosition.x);
    // A second press before the release still moves the cursor but does not subscribe again.
    if (!std::exchange(_isDragging, true)) {
        // The moves come from the runtime stage, so the drag goes on when the pointer leaves the
        // track.
        _drag.on(runtime::Stage::instance().onMouseMove, {this, &TimeScalePanel::onPointerMoved});
        _drag.once(runtime::Stage::instance().onMouseUp, {this, [this] {
                                                              _isDragging = false;
                                                              _drag.close();
                                                          }});
    }
}

void TimeScalePanel::onPointerMoved(const runtime::MouseEvent& event)
{
    chooseAtStage(event.position.x);
}

void TimeScalePanel::chooseAtStage(double stageX)
{
    choose(factorAt(_track->globalToLocal({stageX, 0}).x));
}

void TimeScalePanel::onKey(vec::KeyboardEvent& event)
{
    if (event.key == runtime::Key::Space && stage())
        step();
}

void AttackVizualizationPanel::init()
{
    _drawing = adopt(*this, create<vec::Shape>());
    _durationLabel = adopt(*this, label(16));
    _endLabel = adopt(*this, label(16, "0"));
    _pointLabel = adopt(*this, label(16));
}

// Time runs from left to right while the values count down, so a moment with t left stands at
// BASE_WIDTH * (duration - t) / duration. With a duration of 800 and 600 left, the yellow line is
// at 300 * 200 / 800 = 75. The panel hides when the unit has no attack state or its kind no
// attack.
void AttackVizualizationPanel::renderState(const RenderInfo&, const battle::Unit& unit, const UnitView* view)
{
    const Ref<battle::AttackState> attack = AnimUtil::attackState(&unit);
    const battle::AttackAbilityLibItem* kind = AnimUtil::attackAbilityLib(&unit);
    setVisible(attack && kind);
    if (!attack || !kind)
        return;
    const double duration = kind->attackDuration;
    const double point = kind->attackPoint;
    vec::Graphics& graphics = _drawing->graphics();
    graphics.clear();
    graphics.beginFill(RED, BAR_ALPHA);
    graphics.drawRect(0, 0, BASE_WIDTH, LINE_HEIGHT);
    graphics.endFill();

    // No view or no animation counts as a clip of length 0, which leaves out the blue bar.
    const double clip = view && view->animation() ? view->animation()->getAttackAnimDuration() : 0;
    if (view && clip > 0 && duration > 0) {
        graphics.beginFill(BLUE, BAR_ALPHA);
        // playAttackAt is a time left, like attackLeft: 600 of 800 starts the bar at 75, and a
        // clip of 400 makes it 150 wide.
        graphics.drawRect(BASE_WIDTH * (duration - view->playAttackAt()) / duration, LINE_HEIGHT,
                          BASE_WIDTH * clip / duration, LINE_HEIGHT);
        graphics.endFill();
    }

    // The attack point is a share of the duration, so the hit line needs no division and is drawn
    // even for a duration of 0.
    const double hitX = BASE_WIDTH * point;
    graphics.lineStyle(1, 0x000000);
    graphics.moveTo(hitX, -25);
    graphics.lineTo(hitX, 2 * LINE_HEIGHT + 10);
    if (duration > 0) {
        graphics.lineStyle(2, YELLOW);
        const double nowX = BASE_WIDTH * (duration - attack->attackLeft) / duration;
        graphics.moveTo(nowX, -5);
        graphics.lineTo(nowX, LINE_HEIGHT + 10);
    }

    _durationLabel->setText(numberToString(duration));
    placeAt(*_durationLabel, 0, -_durationLabel->height());
    placeAt(*_endLabel, BASE_WIDTH - _endLabel->width(), -_endLabel->height());
    _pointLabel->setText(percent(point));
    placeAt(*_pointLabel, hitX - _pointLabel->width(), -25 - _pointLabel->height() / 2);
}

// Draws around its own origin; the screen moves the sprite to the unit. Clearing comes before the
// early return, so a kind without an attack leaves no marker of the kind before it.
void FirePointVizializer::renderUnit(const battle::Unit& unit, const RenderInfo&)
{
    constexpr double CROSS = 20;
    constexpr int MUZZLES = 25;
    constexpr double MUZZLE_RADIUS = 3;
    vec::Graphics& drawing = graphics();
    drawing.clear();
    const battle::UnitLibItem& kind = AnimUtil::unitLib(unit);
    if (!AnimUtil::attackAbilityLib(&unit))
        return;
    const battle::FirePoint& fire = kind.firePoint;
    drawing.lineStyle(2, GREEN);
    drawing.moveTo(fire.dx - CROSS, fire.dy);
    drawing.lineTo(fire.dx + CROSS, fire.dy);
    drawing.moveTo(fire.dx, fire.dy - CROSS);
    drawing.lineTo(fire.dx, fire.dy + CROSS);
    // Without a radius the cross alone marks the spot.
    if (fire.radius <= 0)
        return;
    drawing.drawCircle(fire.dx, fire.dy, fire.radius);
    drawing.lineStyle(1, GREEN);
    // Tries 25 directions, 14.4 degrees apart, and rounds each the way directional animations do,
    // so the small circles show muzzles at angles the pictures can have.
    for (int i = 0; i < MUZZLES; ++i) {
        const double angle = DirectionalAnimation::quantizeAngle(i * 2 * std::numbers::pi / MUZZLES, false);
        const Point muzzle = fire.getPointFromAngle(angle, false);
        drawing.drawCircle(muzzle.x, muzzle.y, MUZZLE_RADIUS);
    }
}

} // namespace mq::game
