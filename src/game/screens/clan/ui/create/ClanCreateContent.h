/*
 * Declares the clan form and the two-line face of its Create button. The form forwards the panels'
 * change requests as its own signals, so an owner listens here and does not touch the panels for
 * them.
 */
#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class ClanDescriptionPanel;
class ClanPropertiesPanel;
class ClanSetNamePanel;
class CustomButton;
class TextFieldButton;

/// The face of the Create button: its caption over the price in gold.
class ClanCreateBtnContent final : public gpu::Sprite {
public:
    ClanCreateBtnContent(const ScreenLabels& labels, int price);

    // These two only recolour the price; comparing it with the balance is the caller's part.
    void setMoneyEnougth();
    void setMoneyNotEnougth();

private:
    Ref<display::NativeTextArea> _count;
};

/// The create and settings form: a player without a clan founds one, a leader changes its settings.
class ClanCreateContent final : public ShowingPanel<gpu::Sprite> {
public:
    Signal onChangeBageCLick;
    Signal onChangeRegionCLick;
    // Sent before the buttons are switched, so a listener still finds the Create button showing.
    Signal onClanCreatedSuccessful;

    explicit ClanCreateContent(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();

    const Ref<ClanSetNamePanel>& namePanel() const { return _namePanel; }
    const Ref<ClanDescriptionPanel>& descriptionPanel() const { return _descriptionPanel; }
    const Ref<ClanPropertiesPanel>& propertiesPanel() const { return _propertiesPanel; }
    const Ref<CustomButton>& createButton() const { return _createButton; }
    const Ref<TextFieldButton>& saveButton() const { return _saveButton; }
    int price() const { return _price; }

private:
    void clearPanel() override;

    void init() override;
    void setButtons();
    void onCreateClick();
    void onCreated();
    void onSaveClick();
    void onSettingsChanged(bool isBadgeChanged);

    // The render layer and texture cache, handed on to the panels and the button texts so that
    // they share one layer.
    const ScreenLabels _labels;
    Ref<ClanSetNamePanel> _namePanel;
    Ref<ClanDescriptionPanel> _descriptionPanel;
    Ref<ClanPropertiesPanel> _propertiesPanel;
    Ref<CustomButton> _createButton;
    Ref<ClanCreateBtnContent> _createFace;
    Ref<TextFieldButton> _saveButton;
    // Read once in init; 0 until then.
    int _price = 0;
};

} // namespace mq::game
