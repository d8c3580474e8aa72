/*
 * Builds a draggable panel of eight number fields and writes their values into the system-font
 * text areas that are on a stage. init() draws the panel, makes the fields and fills them from the
 * standard label. From then on a change in a field, or an arrow key, runs apply(), which reads the
 * fields again for each area in NativeTextArea's debug collection. The Field enum is the index
 * into _fields, so it ties the order of the rows to the values that are read and written.
 */
#include "display/debug/TextFieldStyleDebug.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "display/textureCache/TextureCache.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Stage.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace mq::display {

namespace {

constexpr const char* FONT = "Helvetica";
constexpr double FONT_SIZE = 13;
constexpr std::uint32_t LABEL_COLOR = 0xCCCCCC;
constexpr double FIELD_WIDTH = 50;
constexpr double HEADING_GAP = 10;
constexpr double LABEL_GAP = 5;
// Enough to type "-0.5" or "12.5", but not "-12.5".
constexpr int MAX_CHARS = 4;
constexpr double KEY_STEP = 0.1;

Ref<vec::TextField> label(const std::string& text)
{
    const auto field = create<vec::TextField>();
    field->setDefaultTextFormat({.font = FONT, .size = FONT_SIZE, .color = LABEL_COLOR});
    field->setAutoSize(vec::AutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

// The filters are variants, and get_if gives null for another kind, which is passed over. Matches
// are changed in place, and nothing is added when there is none.
template <class Filter, class Change> void changeEach(vec::Filters& filters, const Change& change)
{
    for (vec::Filter& filter : filters)
        if (Filter* found = std::get_if<Filter>(&filter))
            change(*found);
}

} // namespace

const Ref<TextFieldStyleDebug>& TextFieldStyleDebug::instance()
{
    static const Ref<TextFieldStyleDebug> panel = create<TextFieldStyleDebug>();
    return panel;
}

void TextFieldStyleDebug::init()
{
    drawBackground();
    setX(10);
    setY(10);
    addCloseLabel();
    onMouse(vec::Mouse::Down).addHandler({this, &TextFieldStyleDebug::onPressed});
    addFields();
    // Has to follow addFields(), since it writes into _fields by index.
    fillFromStandardLabel();
}

void TextFieldStyleDebug::drawBackground()
{
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT);
    graphics().endFill();
}

void TextFieldStyleDebug::addCloseLabel()
{
    constexpr double RIGHT_GAP = 10;
    const auto close = label("Закрыть");
    // label() turns the mouse off, and this one has to be pressed.
    close->setMouseEnabled(true);
    // The label is as wide as its text, so its right edge ends up 10 from the panel's: a width of
    // 50 starts at 140.
    close->setX(PANEL_WIDTH - RIGHT_GAP - close->width());
    close->setY(5);
    close->onMouse(vec::Mouse::Down).addHandler({this, [this](vec::MouseEvent& event) {
                                                     event.stopPropagation();
                                                     // The panel only leaves its parent. instance() still
                                                     // holds it, so it keeps its values and its place.
                                                     removeFromParent();
                                                 }});
    addChild(close);
}

void TextFieldStyleDebug::addFields()
{
    struct Row {
        const char* heading;
        const char* label;
    };
    // In the order of the Field enum: a row added or moved here needs the same change there, or
    // values go to the wrong setting. A heading belongs to the row it stands on and makes no
    // field.
    constexpr Row ROWS[] = {{nullptr, "Острота"},   {nullptr, "Толщина"}, {"Свечение:", "Размытие"}, {nullptr, "Сила"},
                            {"Тень:", "Дистанция"}, {nullptr, "Угол"},    {nullptr, "Размытие"},     {nullptr, "Сила"}};
    double y = TOP_PADDING;
    for (const Row& row : ROWS) {
        if (row.heading) {
            y += HEADING_GAP;
            const auto heading = label(row.heading);
            heading->setX(LEFT_PADDING);
            heading->setY(y);
            addChild(heading);
            y += heading->height() + TF_PADDING;
        }
        const auto field = create<vec::TextField>();
        field->setType(vec::TextFieldType::Input);
        field->setDefaultTextFormat({.font = FONT, .size = FONT_SIZE, .color = 0x000000, .align = text::Align::Right});
        field->setBackground(true);
        field->setBorder(true);
        // The backslash makes the minus a character of its own, not the sign of a range as in 0-9.
        field->setRestrict("0-9.\\-");
        field->setMaxChars(MAX_CHARS);
        // Set before the height is taken from the text below. It also stays as the value when the
        // standard label has no such filter.
        field->setText("0");
        field->setWidth(FIELD_WIDTH);
        field->setHeight(field->textHeight() + 5);
        field->setX(LEFT_PADDING);
        field->setY(y);
        field->onChange.addHandler({this, [this] { apply(); }});
        // The handler is stored in the field itself, so a strong reference would form a ring that
        // keeps the field alive.
        field->onKeyDown.addHandler({this, [this, weakField = Weak(field.get())](vec::KeyboardEvent& event) {
                                         onFieldKey(*weakField.lock(), event);
                                     }});
        addChild(field);
        _fields.push_back(field);

        const auto name = label(row.label);
        name->setX(LEFT_PADDING + FIELD_WIDTH + LABEL_GAP);
        name->setY(y);
        addChild(name);
        y += field->height() + TF_PADDING;
    }
}

void TextFieldStyleDebug::fillFromStandardLabel()
{
    const Ref<NativeTextArea> standard = VivarLabelFactory::getDefaultLabel();
    const auto show = [this](Field field, double value) { _fields[field]->setText(numberToString(value)); };
    show(SHARPNESS, standard->sharpness());
    show(THICKNESS, standard->thickness());
    for (const vec::Filter& filter : standard->filters()) {
        if (const auto* glow = std::get_if<vec::GlowFilter>(&filter)) {
            // One field stands for both directions of the blur. Only blurX is shown, but apply()
            // writes the value to blurX and blurY alike.
            show(GLOW_BLUR, glow->blurX);
            show(GLOW_STRENGTH, glow->strength);
        } else if (const auto* shadow = std::get_if<vec::DropShadowFilter>(&filter)) {
            show(SHADOW_DISTANCE, shadow->distance);
            show(SHADOW_ANGLE, shadow->angle);
            show(SHADOW_BLUR, shadow->blurX);
            show(SHADOW_STRENGTH, shadow->strength);
        }
    }
}

double TextFieldStyleDebug::valueOf(Field field) const
{
    // A lone "-" or "." is no number yet, and counts as 0.
    const double value = stringToNumber(_fields[field]->text());
    return std::isfinite(value) ? value : 0;
}

void TextFieldStyleDebug::apply() const
{
    // Pictures drawn from here on wait in their caches and are copied to the pages together on
    // resuming.
    TextureCache::suspendAllCaches();
    for (const Weak<NativeTextArea>& weakArea : NativeTextArea::styleDebugCollection()) {
        const Ref<NativeTextArea> area = weakArea.lock();
        // An area that is gone or off the stage is passed over, and keeps its old look until an
        // apply() finds it on a stage.
        if (!area || !area->display()->stage())
            continue;
        area->setSharpness(valueOf(SHARPNESS));
        area->setThickness(valueOf(THICKNESS));
        // A copy, changed and then handed back whole through the setter.
        vec::Filters filters = area->filters();
        // Only a glow that the area already has is changed; the fields cannot give it a new one.
        changeEach<vec::GlowFilter>(filters, [this](vec::GlowFilter& glow) {
            glow.blurX = glow.blurY = valueOf(GLOW_BLUR);
            glow.strength = valueOf(GLOW_STRENGTH);
        });
        changeEach<vec::DropShadowFilter>(filters, [this](vec::DropShadowFilter& shadow) {
            shadow.distance = valueOf(SHADOW_DISTANCE);
            shadow.angle = valueOf(SHADOW_ANGLE);
            shadow.blurX = shadow.blurY = valueOf(SHADOW_BLUR);
            shadow.strength = valueOf(SHADOW_STRENGTH);
        });
        area->setFilters(filters);
    }
    TextureCache::resumeAllCaches();
}

void TextFieldStyleDebug::onFieldKey(vec::TextField& field, vec::KeyboardEvent& event)
{
    if (event.key == runtime::Key::Enter) {
        // Selects the whole text, so that the next key typed replaces it.
        field.setSelection(0, static_cast<int>(field.text().size()));
        return;
    }
    if (event.key != runtime::Key::Up && event.key != runtime::Key::Down)
        return;
    const double value = stringToNumber(field.text());
    // A field without a number counts as 0, so Up makes it 0.1 and Down -0.1.
    const double next = (std::isfinite(value) ? value : 0) + (event.key == runtime::Key::Up ? KEY_STEP : -KEY_STEP);
    // Rounds to tenths, which removes binary residue: 0.2 + 0.1 would otherwise give
    // 0.30000000000000004. A finer value typed by hand is rounded too, so 1.23 goes up to 1.3.
    field.setText(numberToString(std::round(next * 10) / 10));
    apply();
}

void TextFieldStyleDebug::onPressed(vec::MouseEvent& event)
{
    // A press on a field or on the close label has that child as its target and must not start a
    // drag.
    if (event.target.get() != this)
        return;
    // Keeps the grabbed point under the pointer: a panel at x 10 pressed at 25 gives 15, and a
    // pointer moved to 40 then puts the panel at 25.
    _dragOffset = {event.stagePosition.x - x(), event.stagePosition.y - y()};
    runtime::Stage& stage = runtime::Stage::instance();
    // Listens on the stage, so the drag goes on when the pointer outruns the panel.
    stage.onMouseMove.addHandler({this, &TextFieldStyleDebug::onPointerMoved});
    // Runs for one release only, and ends the drag by removing the move handlers that belong to
    // the panel.
    stage.onMouseUp.addOnce({this, [] { runtime::Stage::instance().onMouseMove.removeHandlersOf(instance().get()); }});
}

void TextFieldStyleDebug::onPointerMoved(const runtime::MouseEvent& event)
{
    setX(event.position.x - _dragOffset.x);
    setY(event.position.y - _dragOffset.y);
}

} // namespace mq::display
