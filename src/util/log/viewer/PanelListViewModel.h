#pragma once

#include "util/log/ILogger.h"
#include "util/log/viewer/PanelListView.h"
#include "util/log/viewer/PanelSliderView.h"

namespace mq {

/// One log as a list with a slider, which can be filtered, and dragged with inertia.
class PanelListViewModel : public vec::Sprite {
public:
    PanelListViewModel(const Log& log, IAbstractLogger& logger);

    void setLayout(double width, double height);
    /// Call it once a frame.
    virtual void draw();
    /// By that many lines; negative is up.
    void moveBy(int lines);
    void moveUp() { moveBy(-1); }
    void moveDown() { moveBy(1); }
    /// By half the list's height.
    void movePageUp() { moveBy(-_view->linesPerHalfPage()); }
    void movePageDown() { moveBy(_view->linesPerHalfPage()); }
    /// While any type is off the list is a snapshot: later entries do not appear.
    void applyFilters(const FilterMap& filterData);

    PanelListView& view() { return *_view; }
    const PanelSliderView& slider() const { return *_slider; }

protected:
    const Log& _log;

private:
    void init() override;
    void beginScroll(const vec::MouseEvent& event);
    void followDrag(const vec::MouseEvent& event);
    void endScroll(const vec::MouseEvent& event);
    void coast();
    void scrollTo(int lineDelta);

    Ref<PanelListView> _view;
    Ref<PanelSliderView> _slider = create<PanelSliderView>();
    double _scrollBeginStageY = 0;
    std::int64_t _scrollBeginStamp = 0;
    int _scrollLineDelta = 0;
    /// Lines a frame.
    double _inertionDelta = 0;
};

/// The library log, headed by one entry in which all library data received is merged.
class PanelLibraryListViewModel final : public PanelListViewModel {
public:
    using PanelListViewModel::PanelListViewModel;

    void draw() override;

private:
    void merge(Value target, const Value& source, const Value& part);

    Value _merged = Value::object();
    std::vector<Ref<Note>> _notes;
};

} // namespace mq
