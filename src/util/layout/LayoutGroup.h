#pragma once

#include "util/layout/LayoutObject.h"

#include <optional>
#include <vector>

namespace mq {

/// Layout objects that are measured and moved as one box, and arranged among themselves. A group shows nothing and
/// may be an element of another. It is a handle: copies are the same group, and a temporary one is fine to pass on.
///
///     LayoutGroup row(_icon, _count, _button);
///     row.arrangeInHorizontalLineWithSpacing(8);
///     LayoutUtil::moveToSameCenter(row, _panel);
class LayoutGroup {
public:
    /// None stands for the group itself, as it is before anything moves.
    using Reference = std::optional<LayoutBox>;

    LayoutGroup();
    template <class... Elements>
        requires(sizeof...(Elements) > 0 && (std::convertible_to<Elements, LayoutObject> && ...) &&
                 (sizeof...(Elements) > 1 || !(std::same_as<std::remove_cvref_t<Elements>, LayoutGroup> && ...)))
    explicit LayoutGroup(Elements&&... elements) : LayoutGroup()
    {
        (addElement(std::forward<Elements>(elements)), ...);
    }

    /// Does nothing for an object that is an element already.
    void addElement(const LayoutObject& object);
    template <class List> void addElements(List&& list)
    {
        for (auto& object : list)
            addElement(object);
    }
    void removeElement(const LayoutObject& object);
    void clear();
    const std::vector<LayoutObject>& elements() const;

    /// An empty group measures 0 by 0 and stands where it was last put.
    int x() const;
    int y() const;
    int baseWidth() const;
    int baseHeight() const;
    void setX(Pixels x);
    void setY(Pixels y);

    // Lines. The first element stays; a spacing is the gap between two elements, a step the distance of their origins.

    void arrangeInHorizontalLineWithSpacing(Pixels spacing);
    void arrangeInVerticalLineWithSpacing(Pixels spacing);
    void arrangeInHorizontalLineWithGrid(Pixels step);
    void arrangeInVerticalLineWithGrid(Pixels step);

    void arrangeToSameLeft(const Reference& reference = {});
    void arrangeToSameRight(const Reference& reference = {});
    void arrangeToSameTop(const Reference& reference = {});
    void arrangeToSameBottom(const Reference& reference = {});
    void arrangeToSameCenterX(const Reference& reference = {});
    void arrangeToSameCenterY(const Reference& reference = {});
    void growElementsToSameRight(const Reference& reference = {});
    void growElementsToSameBottom(const Reference& reference = {});

    /// From the reference's left edge to its right edge, with equal gaps.
    void spreadHorizontally(const Reference& reference = {});
    /// Into equal cells in reading order. Give the columns, or else the rows.
    void spreadGrid(const Rectangle& area, int columns = -1, int rows = -1);
    /// The same, but the short row is the first one, and it is centred.
    void spreadGridInverseAndHorizontalCenter(const Rectangle& area, int columns = -1, int rows = -1);

private:
    friend class LayoutObject;
    class Members;

    void alignEach(void (*align)(const LayoutObject&, LayoutBox, Pixels), const Reference& reference);
    int count() const { return static_cast<int>(elements().size()); }

    Ref<Members> _members;
};

} // namespace mq
