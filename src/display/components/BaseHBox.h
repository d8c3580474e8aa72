#pragma once

#include "display/components/Align.h"
#include "display/components/BaseComponentContainer.h"

namespace mq::display {

/// Keeps its children in one row, in the order of addition, and takes its size from them. A child that is moved from
/// outside is put back.
class BaseHBox : public BaseComponentContainer, public IBox {
public:
    explicit BaseHBox(IDisplaySupport& displaySupport, int spacing = 0, Align vAlign = Align::NONE);

    int spacing() const override { return _spacing; }
    void setSpacing(int spacing) override { change(_spacing, spacing); }
    Align vAlign() const { return _vAlign; }
    void setVAlign(Align align) { change(_vAlign, asVertical(align)); }

    void resize(double, double) override {}

protected:
    void rebuild(bool isFirst) override;
    void onChildAdded(BaseComponent& child) override;
    void onChildRemoved(BaseComponent& child) override;
    void onChildrenRemoved() override;
    void onChildMoved(BaseComponent& child) override;
    void onChildResized(BaseComponent& child) override;

private:
    void layOutHorizontally();
    void measureHeight();
    double alignedY(const BaseComponent& child) const;
    void place(BaseComponent& child, double x, double y);

    int _spacing;
    Align _vAlign;
    int _lastHeight = 0;
    int _lastSpacing = 0;
    Align _lastVAlign = Align::NONE;
    bool _needRebuildHLayoutAndWidth = false;
    bool _needRebuildHeight = false;
    bool _needRebuildVLayout = false;
    /// While the box itself moves a child.
    bool _isPlacingChild = false;
};

} // namespace mq::display
