/*
 * Drives a battle's DebugOverlay state by state and recognises a redraw by the texture of its
 * first image being replaced. The tests switch three static flags, two on DebugOverlay and one on
 * RenderInfo, whose values outlive a test, so SetUp() puts them back each time. The spans tested
 * are whole periods of states, so the counts hold wherever the overlay's own count stands at the
 * start.
 */
#include "game/screens/battle/debug/DebugOverlay.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/RenderInfo.h"
#include "platform/gpu/Image.h"
#include "tests/game/battleView/BattleViewFixture.h"

namespace mq::game {
namespace {

using test::ShownBattle;

class DebugOverlayTest : public BattleViewFixture {
protected:
    void SetUp() override
    {
        RenderInfo::releaseProfile = false;
        DebugOverlay::disable = false;
        DebugOverlay::freq = false;
    }

    /// Which of that many more states redraw, as offsets from the first.
    static std::vector<int> redrawsOver(DebugOverlay& overlay, int states)
    {
        std::vector<int> redrawn;
        for (int offset = 0; offset < states; ++offset) {
            const Ref<gpu::Texture> before = drawing(overlay);
            overlay.renderState();
            if (drawing(overlay) != before)
                redrawn.push_back(offset);
        }
        return redrawn;
    }

    static Ref<gpu::Texture> drawing(DebugOverlay& overlay) { return all<gpu::Image>(Ref(&overlay))[0]->texture(); }

    ShownBattle battle;
    // Found through battle, so it must stay declared after it: members are initialised in order of
    // declaration.
    Ref<DebugOverlay> overlay = all<DebugOverlay>(battle.screen)[0];
};

TEST_F(DebugOverlayTest, RedrawsOnOneStateInFortyOrOnTwoInThree)
{
    // Two periods of forty hold exactly two redraws from any start, and their distance gives the
    // period.
    const std::vector<int> rare = redrawsOver(*overlay, 80);
    ASSERT_EQ(rare.size(), 2u);
    EXPECT_EQ(rare[1] - rare[0], 40);

    DebugOverlay::freq = true;
    // The forty-state redraw may fall on one of the three's quiet states.
    const std::size_t frequent = redrawsOver(*overlay, 30).size();
    // Two in three of 30 is 20, and a span of 30 holds at most one forty-state redraw.
    EXPECT_GE(frequent, 20u);
    EXPECT_LE(frequent, 21u);
}

TEST_F(DebugOverlayTest, WhenDisabledItHidesAndOnlyAResetRedrawsIt)
{
    DebugOverlay::disable = true;
    DebugOverlay::freq = true;
    EXPECT_TRUE(redrawsOver(*overlay, 40).empty());
    EXPECT_FALSE(overlay->visible());
    const Ref<gpu::Texture> before = drawing(*overlay);
    overlay->forceRender();
    EXPECT_NE(drawing(*overlay), before);
    EXPECT_FALSE(overlay->visible());
}

TEST_F(DebugOverlayTest, TheReleaseProfileNeverDraws)
{
    RenderInfo::releaseProfile = true;
    EXPECT_TRUE(redrawsOver(*overlay, 80).empty());
    const Ref<gpu::Texture> before = drawing(*overlay);
    overlay->forceRender();
    EXPECT_EQ(drawing(*overlay), before);
}

} // namespace
} // namespace mq::game
