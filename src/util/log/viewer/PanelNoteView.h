#pragma once

#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"
#include "util/log/viewer/Searcher.h"

namespace mq {

/// What a row shows.
struct RowLook {
    /// The time stamp of an entry, or the key of a nested value.
    std::string label;
    std::string text;
    std::uint32_t textColor = 0;
    /// 0 for an entry's own row.
    int depth = 0;
    /// Nested rows have none: the area of the open row shows through.
    std::optional<std::uint32_t> background;
};

/// A plain row of the log: a label and a text that wraps.
class PanelNoteView : public vec::Sprite {
public:
    explicit PanelNoteView(RowLook look) : _look(std::move(look)) {}

    virtual void setLayout(double width);
    /// Tells the row which band of its own space is on screen.
    virtual void draw(double /*top*/, double /*height*/) {}
    /// With the nested rows, attached or not.
    double rowHeight() const { return _rowHeight; }

    /// Puts the marker behind those characters: of the label for a hit in a key, otherwise of the text.
    void setHighlight(const Ref<vec::Shape>& marker, Searcher::Kind kind, int first, int last);

    const RowLook& look() const { return _look; }

protected:
    void init() override;
    virtual void addIcons();

    double _rowHeight = 0;

private:
    Ref<vec::TextField> addField(const std::string& text, const char* font, std::uint32_t color, double x);

    RowLook _look;
    Ref<vec::TextField> _textField1;
    Ref<vec::TextField> _textField2;
};

/// A row that opens into one nested row for each key of a tree.
class PanelNoteContainerView final : public PanelNoteView {
public:
    /// Both are asked only when needed: the tree on opening, the text on a click of the copy icon.
    struct Source {
        Handler<Value&> tree;
        Handler<std::string&> copyText;
    };

    /// `onResized` has the whole entry laid out again.
    PanelNoteContainerView(RowLook look, Source source, Handler<> onResized);

    void setLayout(double width) override;
    void draw(double top, double height) override;

    void expandOrCollapse() { _isOpen ? collapse() : expand(); }
    void expand();
    void collapse();
    /// Opens without the layout, for a caller that opens several levels.
    void privateExpand();

    const std::vector<Ref<PanelNoteView>>& noteViews() const { return _noteViews; }
    /// None while closed.
    Ref<PanelNoteView> getNoteViewByName(std::string_view name) const;

private:
    void addIcons() override;
    void drawExpandIcon();
    Ref<PanelNoteView> createNestedRow(const std::string& key, const Value& value, bool inArray) const;

    Source _source;
    Handler<> _onResized;
    bool _isOpen = false;
    std::vector<Ref<PanelNoteView>> _noteViews;
    Ref<vec::Sprite> _expandIcon;
    Ref<vec::Sprite> _copyIcon;
};

} // namespace mq
