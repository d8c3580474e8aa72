/*
 * Packs boxes onto a sheet by skyline: for each pixel column it remembers how far down the sheet
 * is filled. packBoxes picks the sheet's width, then places the boxes from tallest to shortest,
 * changing only their positions and leaving their order in the vector alone.
 */
#include "art/Packing.h"

#include <algorithm>
#include <cmath>

namespace mq::builder {

namespace {

int sheetWidthFor(const std::vector<Box>& boxes)
{
    constexpr double EXPECTED_WASTE = 1.08;
    double area = 0;
    int widest = 1;
    for (const Box& box : boxes) {
        area += box.width * box.height;
        widest = std::max(widest, box.width);
    }
    // An area of 10000 gives a width of 103. The widest box sets the minimum, so place finds a
    // spot for every box.
    return std::max(widest, static_cast<int>(std::sqrt(area * EXPECTED_WASTE)));
}

/// Puts a box as high up as the filled height of each pixel column allows.
void place(Box& box, std::vector<int>& skyline)
{
    box.y = INT32_MAX;
    for (auto left = skyline.begin(); skyline.end() - left >= box.width; ++left) {
        // A column already filled as far as the best spot cannot beat it. Nor can one level with
        // its left neighbour, since starting one column earlier is at least as good.
        if (*left >= box.y || (left != skyline.begin() && left[-1] == *left))
            continue;
        if (const int y = *std::max_element(left, left + box.width); y < box.y) {
            box.x = static_cast<int>(left - skyline.begin());
            box.y = y;
        }
    }
    std::fill_n(skyline.begin() + box.x, box.width, box.y + box.height);
}

} // namespace

Box packBoxes(std::vector<Box>& boxes)
{
    std::vector<Box*> tallestFirst;
    tallestFirst.reserve(boxes.size());
    for (Box& box : boxes)
        tallestFirst.push_back(&box);
    std::ranges::stable_sort(tallestFirst, std::greater(), &Box::height);

    std::vector<int> skyline(static_cast<std::size_t>(sheetWidthFor(boxes)));
    Box sheet{0, 0, 1, 1};
    for (Box* box : tallestFirst) {
        place(*box, skyline);
        sheet.width = std::max(sheet.width, box->x + box->width);
        sheet.height = std::max(sheet.height, box->y + box->height);
    }
    return sheet;
}

} // namespace mq::builder
