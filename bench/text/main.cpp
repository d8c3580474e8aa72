// What it costs to measure a text and to change a standard label.

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/TextField.h"

#include <fmt/format.h>

#include <chrono>

namespace {

using namespace mq;

constexpr int TEXTS = 300;

/// Prints the mean time that `use` takes over a series of different texts.
template <class Use> void report(const char* name, Use use)
{
    use("The first text loads the font");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < TEXTS; ++i)
        use(fmt::format("Opens in {} min", i));
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    fmt::print("text.{} {:.1f} us\n", name, spent.count() / TEXTS);
}

} // namespace

int main()
{
    const auto field = create<vec::TextField>();
    field->setDefaultTextFormat({.font = "eu", .size = 32, .bold = true});
    field->setAutoSize(vec::AutoSize::Left);
    for (const char* name : {"measure_new", "measure_again"})
        report(name, [&](const std::string& text) { field->setText(text); });

    const auto label = display::VivarLabelFactory::getDefaultLabel(display::TextureCache::create(2048, 2048));
    report("change_label", [&](const std::string& text) { label->setText(text); });
    runtime::exitProcess(0);
}
