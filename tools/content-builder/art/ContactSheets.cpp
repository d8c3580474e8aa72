/*
 * Unpacks the atlases of built libraries and lays their pictures out, labelled, on numbered PNG
 * pages. Each library gets its own Sheets, so libraries can be handled in parallel without sharing
 * a canvas. Within Sheets, add asks makeRoom for a cell and draws there; makeRoom moves to a new
 * row or writes the page and starts another. The last page is written by writeSheetsOf, once all
 * regions are added.
 */
#include "art/ContactSheets.h"

#include "art/Canvas.h"
#include "pipeline/Files.h"
#include "pipeline/Parallel.h"
#include "platform/skeletal/AssetFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace fs = std::filesystem;

namespace mq::builder {

namespace {

constexpr int PAGE_WIDTH = 1900;
constexpr int PAGE_HEIGHT = 1400;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 16;
constexpr double LABEL_SIZE = 10;
/// Larger pictures are shown reduced.
constexpr double MAX_SIDE = 320;

/// Fills pages row by row.
class Sheets {
public:
    explicit Sheets(fs::path stem) : _stem(std::move(stem)) { startPage(); }

    void add(const Canvas& picture, const std::string& label)
    {
        cairo_text_extents_t text;
        // Measured on the page's own context, so that the label size set by startPage applies. A
        // long label can make the cell wider than its picture.
        cairo_text_extents(_page.context(), label.c_str(), &text);
        // A picture of 640 by 200 is halved to 320 by 100; smaller ones are never enlarged.
        const double scale = std::min(1.0, MAX_SIDE / std::max(picture.width(), picture.height()));
        makeRoom(static_cast<int>(std::max(scale * picture.width(), text.width)),
                 static_cast<int>(scale * picture.height()) + LABEL_HEIGHT);

        cairo_t* context = _page.context();
        cairo_save(context);
        cairo_translate(context, _cell.x, _cell.y + LABEL_HEIGHT);
        cairo_move_to(context, 0, -LABEL_HEIGHT / 3.0);
        cairo_show_text(context, label.c_str());
        cairo_scale(context, scale, scale);
        cairo_set_source_surface(context, picture.surface(), 0, 0);
        cairo_paint(context);
        cairo_restore(context);
    }

    void writePage()
    {
        // The page is cut off just below its last row, so _cell must still describe that row when
        // this runs.
        const Canvas used = _page.cropped({0, 0, PAGE_WIDTH, _cell.y + _cell.height + GAP});
        writeFile(fmt::format("{}-{}.png", _stem.string(), ++_pagesWritten), used.toPng());
    }

private:
    void startPage()
    {
        // An empty cell at x 0 puts the first picture at x GAP, and its zero height lets the row's
        // height start afresh.
        _cell = {0, GAP, 0, 0};
        // Painting the whole page also wipes the previous one, as the same canvas is reused. White
        // is set afterwards and stays the colour of the labels.
        cairo_set_source_rgb(_page.context(), 0.36, 0.4, 0.47);
        cairo_paint(_page.context());
        cairo_set_source_rgb(_page.context(), 1, 1, 1);
        cairo_set_font_size(_page.context(), LABEL_SIZE);
    }

    void makeRoom(int width, int height)
    {
        // With the last cell at x 1500 and 300 wide, a new one of 100 would end at 1500 + 300 + 8
        // + 100 = 1908, past 1900, so it starts a new row.
        const bool rowIsFull = _cell.x + _cell.width + GAP + width > PAGE_WIDTH;
        const int top = rowIsFull ? _cell.y + _cell.height + GAP : _cell.y;
        // A picture too tall for what is left of the page starts a new page even when its row
        // still has room.
        if (top + height + GAP > PAGE_HEIGHT) {
            writePage();
            startPage();
        } else if (rowIsFull) {
            _cell = {0, top, 0, 0};
        }
        _cell = {_cell.x + _cell.width + GAP, _cell.y, width, std::max(_cell.height, height)};
    }

    fs::path _stem;
    Canvas _page{PAGE_WIDTH, PAGE_HEIGHT};
    /// The last picture's place, as high as its row.
    Box _cell;
    int _pagesWritten = 0;
};

void writeSheetsOf(const fs::path& library, const fs::path& stem)
{
    const std::string bytes = readFile(library);
    const auto atlas = skeletal::readAssetFile(Bytes(bytes.begin(), bytes.end()), library.string()).atlas;
    const Canvas pixels = Canvas::fromPng(std::string(atlas.png.begin(), atlas.png.end()));
    Sheets sheets(stem);
    for (const auto& region : atlas.regions)
        sheets.add(pixels.cropped({region.x, region.y, region.width, region.height}), fs::path(region.name).stem());
    sheets.writePage();
}

} // namespace

void writeContactSheets(const fs::path& content, const fs::path& folder, const std::string& filter)
{
    auto paths = listFiles(content);
    std::erase_if(paths,
                  [&](const std::string& path) { return !path.ends_with(".mqal") || path.find(filter) == path.npos; });
    parallelFor(paths.size(), [&](std::size_t index) {
        writeSheetsOf(content / paths[index], folder / fs::path(paths[index]).stem());
    });
}

} // namespace mq::builder
