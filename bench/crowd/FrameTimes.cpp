/*
 * Gives the frame benchmarks a renderer that lives for one callback, a median and a count of heap
 * allocations. The count comes from replacing the global new and delete, so it covers the whole
 * program that links this. Memory comes from malloc or aligned_alloc, which is why free suits each
 * form of delete.
 */
#include "bench/crowd/FrameTimes.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/crowd/BareCrowd.h"
#include "engine/core/ProcessState.h"

namespace ebrin {
namespace {

std::atomic<std::size_t> allocations;

}  // namespace

void WithRenderer(benchmark::State& state, SDL_RendererFlags kind, const std::function<void(SDL_Renderer&)>& measure) {
    // SDL picks its video driver while the subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kind == SDL_RENDERER_SOFTWARE ? "dummy" : "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        // The inner scope destroys the renderer, then the window, before the video subsystem
        // quits.
        const SdlPointer<SDL_Window> window(SDL_CreateWindow("", 0, 0, kCrowdScreen.x, kCrowdScreen.y, 0));
        const SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, kind));
        renderer ? measure(*renderer) : state.SkipWithError(SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ResetProcessState();
}

double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    // Needs at least one value. An even count yields the upper of the middle two: index 100 of
    // 200.
    return values[values.size() / 2];
}

std::size_t AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace ebrin

// Every other form of new ends up in these two.
void* operator new(std::size_t size) {
    ebrin::allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which would pass for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ebrin::allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
    // 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
