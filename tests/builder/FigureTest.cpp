/*
 * Checks solid figures at two levels. Rays are sent straight at single shapes and their distances
 * compared with values worked out by hand. Whole models are drawn from XML into a small picture
 * and sampled at a few points, which shows how turning, mirroring, outlines and clipping come out
 * on the canvas.
 */
#include "art/Picture.h"
#include "figure/Shape.h"

#include <gmock/gmock.h>

namespace mq::builder {
namespace {

/// A picture of 40 by 40 around the model's origin, seen from the level front.
Canvas draw(const std::string& model, const std::string& attributes = "", const std::string& backdrop = "")
{
    // The backdrop comes before the figure in the source, so the figure is painted over it.
    const std::string source = "<picture name='p' size='40' origin='center'>" + backdrop + "<figure ink='#000000' " +
                               attributes + ">" + model + "</figure></picture>";
    pugi::xml_document document;
    document.load_string(source.c_str());
    return drawPicture(document.first_child()).canvas;
}

/// The strongest of 'r', 'g' and 'b' at a point, 'k' for black and ' ' for nothing.
char hueAt(const Canvas& canvas, int x, int y)
{
    // The origin is the pixel at 20, 20, so x and y must stay within -20 to 19. Point 0, 0 starts
    // at byte 4 * (20 * 40 + 20) = 3280.
    const auto bytes = canvas.bytes().substr(static_cast<std::size_t>(4 * ((y + 20) * 40 + x + 20)), 4);
    // Unsigned, because a plain char may be signed and would rank 255 below 0.
    const std::vector<unsigned char> bgra(bytes.begin(), bytes.end());
    const auto strongest = std::max_element(bgra.begin(), bgra.begin() + 3);
    // Transparency is tested first, since an empty pixel has no hue. On a tie the first of blue,
    // green and red wins, so grey reads as 'b'.
    return bgra[3] == 0 ? ' ' : *strongest == 0 ? 'k' : "bgr"[strongest - bgra.begin()];
}

TEST(Figure, RaysEnterShapesAtTheirNearSurface)
{
    // Shapes reach from -1 to 1. The first ray meets the ball at height 0.8, the root of 1 - 0.36,
    // hence 5 - 0.8 = 4.2. Distances count in lengths of the direction: the box is 4 away and the
    // direction 2 long, hence 2. The cone is 0.5 wide halfway up, hence 4.5.
    const struct {
        const char* what;
        Shape shape;
        Vector start;
        Vector direction;
        std::optional<double> distance;
    } cases[] = {
        {"ball", Shape::ball(-1), {0.6, 0, 5}, {0, 0, -1}, 4.2},
        {"under a dome", Shape::ball(0), {5, 0, -0.1}, {-1, 0, 0}, {}},
        {"a dome's floor", Shape::ball(0), {0, 0, -5}, {0, 0, 1}, 5},
        {"box", Shape::box(), {0.9, 5, 0.9}, {0, -2, 0}, 2},
        {"a cone's side", Shape::cone(1, 0), {5, 0, 0}, {-1, 0, 0}, 4.5},
        {"a cone from above", Shape::cone(1, 0), {0.5, 0, 5}, {0, 0, -1}, 5},
        {"a cone from below", Shape::cone(1, 0), {0.5, 0, -5}, {0, 0, 1}, 4},
        {"beyond a cone's tip", Shape::cone(1, 0), {5, 0, 1.5}, {-1, 0, 0}, {}},
        {"along a cylinder", Shape::cone(1, 1), {0.5, 0, 5}, {0, 0, -1}, 4},
        {"beside a cylinder", Shape::cone(1, 1), {0.8, 0.8, 5}, {0, 0, -1}, {}},
    };
    for (const auto& c : cases) {
        const auto hit = c.shape.hit(c.start, c.direction);
        // Stops the test on a mismatch, so the expected distance below is read only when there is
        // one.
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
        if (hit)
            EXPECT_NEAR(hit->distance, *c.distance, 1e-9) << c.what;
    }
}

TEST(Figure, TurnsThroughTheRightAndHidesWhatIsBehind)
{
    // Positive y points at the viewer, so the red ball starts in front of the blue one. A quarter
    // turn takes it to the right and a half turn hides it. On the canvas y grows downwards, so the
    // tilt brings it below the centre and the negative pitch above.
    const std::string model = "<ball at='0 12 0' r='4' color='#ff0000'/><ball r='6' color='#0000ff'/>";
    EXPECT_EQ(hueAt(draw(model), 0, 0), 'r');
    EXPECT_EQ(hueAt(draw(model, "turn='90'"), 12, 0), 'r');
    EXPECT_EQ(hueAt(draw(model, "turn='180'"), 0, 0), 'b');
    EXPECT_EQ(hueAt(draw(model, "tilt='90'"), 0, 12), 'r');
    EXPECT_EQ(hueAt(draw(model, "pitch='-90'"), 0, -12), 'r');
}

TEST(Figure, MirrorsPairsAndOutlinesThem)
{
    // The boxes cover 7 to 13 on either side and the outline 3 more, so 14 is ink, 17 is empty,
    // and the gap at 0 stays open.
    const Canvas pair = draw("<pair at='10 0 0'><box size='6' color='#00ff00'/></pair>", "outline='3'");
    std::string row;
    for (const int x : {-18, -15, -10, 0, 10, 14, 17})
        row += hueAt(pair, x, 0);
    EXPECT_EQ(row, " kg gk ");
}

TEST(Figure, CanStayInsideItsBackdrop)
{
    // The ball is larger than the whole picture, so the empty point at 15 is due to the backdrop's
    // radius of 9.
    const Canvas card = draw("<ball r='90' color='#ff0000'/>", "inside='1'", "<circle r='9' fill='#00f'/>");
    EXPECT_EQ(hueAt(card, 0, 0), 'r');
    EXPECT_EQ(hueAt(card, 15, 0), ' ');
}

TEST(Figure, SkipsEmptySolidsAndRefusesMistakes)
{
    // A rod without thickness draws nothing and is no error, unlike the mistakes below.
    EXPECT_EQ(hueAt(draw("<rod to='0 0 9' r='0' color='#ff0000'/>"), 0, -3), ' ');
    for (const char* model : {"<circle r='1'/>", "<ball r='1 2' color='#ff0000'/>", "<ball r='1' color='red'/>"})
        EXPECT_THROW(draw(model), std::runtime_error) << model;
}

} // namespace
} // namespace mq::builder
