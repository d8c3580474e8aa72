/*
 * Builds a message box from markup and button captions. The title, message and action buttons are
 * each placed below the height reached so far, and makeRoomFor then enlarges the running size, so
 * their order in load() is their order on screen. Horizontal positions and the background come
 * last, since they need the final width. Clicks reach the content's callback through addButton,
 * with the button's index.
 */
#include "app/view/BaseAppMessageBox.h"

#include "display/util/TFUtil.h"
#include "platform/core/Numbers.h"
#include "root/view/PlainLabel.h"
#include "util/HTMLUtil.h"

namespace mq::app {

namespace {

constexpr int TITLE_SIZE = 20;
constexpr int TEXT_SIZE = 16;
/// Above the message and above the buttons, besides the spacing.
constexpr int SECTION_GAP = 10;
constexpr int MIN_MESSAGE_WIDTH = 50;
/// What the message leaves of the greatest height, for the rest of the box.
constexpr int RESERVED_HEIGHT = 200;
constexpr std::uint32_t CLOSE_COLOR = 0xFF4000;
constexpr double BACKGROUND_ALPHA = 0.8;

Ref<vec::TextField> markupLabel(const std::string& markup, int size)
{
    const auto label = createPlainLabel({.font = "_sans", .size = size});
    label->setHtmlText(HTMLUtil::setFontSize(markup, size));
    return label;
}

} // namespace

void BaseAppMessageBox::load()
{
    addTitle();
    addMessage();
    if (_options.allowContinue)
        addCloseButton();
    addActionButtons();
    drawBackground();
    layOut();
}

void BaseAppMessageBox::addTitle()
{
    _titleTF = markupLabel(_content.title, TITLE_SIZE);
    _titleTF->setSelectable(_options.allowSelectText);
    _titleTF->setY(_contentHeight + SPACING);
    addChild(_titleTF);
    makeRoomFor(*_titleTF);
}

void BaseAppMessageBox::addMessage()
{
    _messageTF = markupLabel(_content.message, TEXT_SIZE);
    _messageTF->setSelectable(_options.allowSelectText);
    _messageTF->setMultiline(true);
    _messageTF->setWordWrap(true);
    // The width is fitted first, within the margins: a maxWidth of 200 leaves 190 for the text.
    display::TFUtil::autoSizeWithAspect(*_messageTF, MIN_MESSAGE_WIDTH, _options.maxWidth - 2 * SPACING, 0);
    const double fittedHeight = _messageTF->height();
    // The fitted height has been read by now. Auto-sizing must be off before a height is set, or
    // the field would keep following its text.
    _messageTF->setAutoSize(vec::AutoSize::None);
    // With a maxHeight of 500 the message may take 300: a text 420 high is cut to 300, one 120
    // high stays at 120. The lower bound keeps the height from going negative.
    _messageTF->setHeight(std::clamp<double>(_options.maxHeight - RESERVED_HEIGHT, 0, fittedHeight));
    _messageTF->setY(_contentHeight + SPACING + SECTION_GAP);
    addChild(_messageTF);
    makeRoomFor(*_messageTF);
}

void BaseAppMessageBox::addCloseButton()
{
    _closeBTN = addButton(-1);
    vec::Graphics& pen = _closeBTN->graphics();
    pen.beginFill(CLOSE_COLOR);
    pen.drawRect(0, 0, CLOSE_BTN_SIZE, CLOSE_BTN_SIZE);
    // The fill ends here so that the cross is drawn as lines only.
    pen.endFill();
    pen.lineStyle(0, 0x000000);
    pen.moveTo(0, 0);
    pen.lineTo(CLOSE_BTN_SIZE, CLOSE_BTN_SIZE);
    pen.moveTo(CLOSE_BTN_SIZE, 0);
    pen.lineTo(0, CLOSE_BTN_SIZE);
    _closeBTN->setY(SPACING);
    // Measured after the drawing, since the sprite has no size while it is empty.
    makeRoomFor(*_closeBTN);
}

void BaseAppMessageBox::addActionButtons()
{
    // Taken once before the loop: makeRoomFor raises _contentHeight, so reading it for each button
    // would build a staircase instead of a row.
    const int top = _contentHeight + SPACING + SECTION_GAP;
    for (const std::string& caption : _content.actions) {
        // The count so far is the caption's position in the actions, which is the index that the
        // callback expects.
        const auto button = addButton(static_cast<int>(_actionButtons.size()));
        button->addChild(framed(markupLabel(caption, TEXT_SIZE)));
        button->setY(top);
        makeRoomFor(*button);
        // Spacing counts only between buttons: widths of 40 and 60 give 40 + 5 + 60 = 105.
        _actionButtonsWidth += trunc32(button->width()) + (_actionButtons.empty() ? 0 : SPACING);
        _actionButtons.push_back(button);
    }
    _maxContentWidth = std::max(_maxContentWidth, _actionButtonsWidth);
}

Ref<vec::Sprite> BaseAppMessageBox::addButton(int index)
{
    const auto button = create<vec::Sprite>();
    button->setButtonMode(true);
    // Makes the button, not the caption inside it, the target of a click.
    button->setMouseChildren(false);
    // Called through a copy: the callback usually hides the box, which drops it.
    button->onMouse(vec::Mouse::Click).addHandler({this, [this, index] {
                                                       const auto callback = _content.callback;
                                                       callback(index, this);
                                                   }});
    addChild(button);
    return button;
}

// Ignores the child's x, which is set only in layOut(), but counts its y: a title at 5 and 24 high
// makes the content 29 high, so the message starts at 29 + 5 + 10 = 44.
void BaseAppMessageBox::makeRoomFor(const vec::DisplayObject& child)
{
    _maxContentWidth = std::max(_maxContentWidth, trunc32(child.width()));
    _contentHeight = std::max(_contentHeight, trunc32(child.y() + child.height()));
}

void BaseAppMessageBox::drawBackground()
{
    // A sprite's own graphics lie behind its children, so drawing this last does not cover them.
    graphics().beginFill(0xFFFFFF, BACKGROUND_ALPHA);
    graphics().drawRect(0, 0, baseWidth(), baseHeight());
    graphics().endFill();
}

void BaseAppMessageBox::layOut()
{
    _titleTF->setX(centeredX(_titleTF->width()));
    _messageTF->setX(centeredX(_messageTF->width()));
    if (_closeBTN)
        _closeBTN->setX(baseWidth() - SPACING - CLOSE_BTN_SIZE);
    // The row is centred as a block, then stepped through with the same truncated widths and gaps
    // that made up its total.
    int left = centeredX(_actionButtonsWidth);
    for (const Ref<vec::Sprite>& button : _actionButtons) {
        button->setX(left);
        left += trunc32(button->width()) + SPACING;
    }
}

int BaseAppMessageBox::centeredX(double childWidth) const
{
    return trunc32(0.5 * (baseWidth() - childWidth));
}

} // namespace mq::app
