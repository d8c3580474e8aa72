/*
 * Shows averages over the span between two refreshes: startSample() records the clock, frame
 * number and draw-call count, and refresh() shows how far each has moved on, then starts the next
 * sample.
 */
#include "platform/gpu/StatsDisplay.h"

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

#include <fstream>
#include <unistd.h>

namespace mq::gpu {

namespace {

constexpr double PANEL_WIDTH = 52;
constexpr double PANEL_HEIGHT = 32;
constexpr double PANEL_MARGIN = 2;
constexpr double PANEL_FONT_SIZE = 8;
constexpr double SAMPLE_MILLISECONDS = 500;

long residentMegabytes()
{
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // Linux counts these in pages; the shift turns bytes into whole mebibytes, rounded down: 25600
    // pages of 4096 bytes give 100.
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

void StatsDisplay::init()
{
    addChild(create<Quad>(PANEL_WIDTH, PANEL_HEIGHT, 0x000000))->setAlpha(0.7);
    const TextFormat format{BitmapFont::MINI, PANEL_FONT_SIZE, 0xFFFFFF, HAlign::Left};
    _figures = addChild(create<TextField>(PANEL_WIDTH - PANEL_MARGIN, PANEL_HEIGHT, "", format));
    _figures->setX(PANEL_MARGIN);
    // Without this the first refresh would measure from the fields' initial zeros.
    startSample();
    runtime::setInterval(SAMPLE_MILLISECONDS, {this, &StatsDisplay::refresh});
}

void StatsDisplay::startSample()
{
    _sampleTime = runtime::getTimer();
    _sampleFrame = runtime::frameNumber();
    _sampleDrawCalls = Renderer::instance().drawCalls();
}

void StatsDisplay::refresh()
{
    const auto frames = static_cast<double>(runtime::frameNumber() - _sampleFrame);
    // The measured time, so that a late refresh still shows a true rate: 30 frames in 600 ms give
    // FPS 50.
    const double seconds = static_cast<double>(runtime::getTimer() - _sampleTime) / 1000;
    const auto drawCalls = static_cast<double>(Renderer::instance().drawCalls() - _sampleDrawCalls);
    _figures->setText(
        fmt::format("FPS {:.0f}\nMEM {}\nDRW {:.0f}", frames / seconds, residentMegabytes(), drawCalls / frames));
    startSample();
}

} // namespace mq::gpu
