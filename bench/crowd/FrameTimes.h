#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/Bitmap.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {

/// Runs `measure` on a renderer of that kind with a window of the crowd's size, then resets the process.
void WithRenderer(benchmark::State& state, SDL_RendererFlags kind, const std::function<void(SDL_Renderer&)>& measure);

/// Reading a pixel back waits until the picture is really drawn.
template <class Crowd>
double MillisecondsOfFrame(SDL_Renderer& renderer, Crowd& crowd) {
    const auto start = std::chrono::steady_clock::now();
    crowd.Frame();
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(&renderer);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianOf(std::vector<double> values);

/// Counts the heap allocations of the whole program.
std::size_t AllocationsSoFar();

}  // namespace ebrin
