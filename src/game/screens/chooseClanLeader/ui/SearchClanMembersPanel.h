#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class TBStageText;
class TextFieldButton;

/// The box where the founder may type a member's name. The list does not follow it: it only wakes the search button.
class SearchClanMembersPanel final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int MAX_CHARS = 55;

    explicit SearchClanMembersPanel(const ScreenLabels& labels) : _labels(labels) {}

    void load();

    const Ref<TBStageText>& input() const { return _input; }
    const Ref<TextFieldButton>& searchButton() const { return _searchButton; }
    /// What the label over the input shows.
    const std::string& shownText() const;

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void onFocusIn();
    void onFocusOut();
    void setButton();
    bool showsPlaceholder() const;

    ScreenLabels _labels;
    Ref<display::NativeTextArea> _title;
    Ref<gpu::Image> _plate;
    Ref<TBStageText> _input;
    Ref<display::NativeTextArea> _label;
    Ref<TextFieldButton> _searchButton;
};

} // namespace mq::game
