// One frame of the 3D preview at the kit page's usual size, 320 x 480, drawn by our renderer
// plug-in through the render manager as the editor's 50 ms tick does it. The rate counts
// frames per second; a frame must stay well inside 5 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "assets/framebuffer.h"
#include "assets/kit.h"
#include "assets/kitpagemodel.h"
#include "assets/rendermanager.h"
#include "base/userinterface.h"

namespace {

using namespace kadrex;

std::filesystem::path Plugin() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / KADREX_RENDERER_FILE;
}

void Frame(benchmark::State& state, int shirtDesign) {
    CSilentUserInterface ui;
    CRenderManager renderer(Plugin(), ui);
    if (!renderer.IsLoaded()) {
        state.SkipWithError("the renderer plug-in Renderer.so did not load");
        return;
    }
    CFramebuffer frame(320, 480);
    renderer.Attach(&frame);
    CKit kit;
    kit.designs[0] = {static_cast<uint8_t>(shirtDesign), 2, 2};
    kit.colours[0][CKit::kShirtColours] = {8, 7, 42};
    kit.colours[0][CKit::kShortsColours] = {7, 8, 0};
    kit.colours[0][CKit::kSocksColours] = {8, 7, 0};
    renderer.BeginKit(KitDescriptionArgb(kit, 0), KitPageView(0, 0));
    renderer.SetBackground(kKitViewBackground);
    for (auto _ : state) {
        renderer.Tick();
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("frames");
    renderer.Attach(nullptr);
}

void BM_FramePlainShirt(benchmark::State& state) {
    Frame(state, 1);
}
void BM_FrameStripedShirt(benchmark::State& state) {
    Frame(state, 5);
}

BENCHMARK(BM_FramePlainShirt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStripedShirt)->Unit(benchmark::kMillisecond);

}  // namespace
