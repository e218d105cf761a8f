#include <chrono>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/ProcessState.h"
#include "pack/Packer.h"

int main(int argc, char** argv) {
    // Checking content creates its components, which must make no sound.
    setenv("ALSOFT_DRIVERS", "null", 1);
    int status = EXIT_SUCCESS;
    try {
        ebrin::pack::PackOptions options;
        CLI::App app("Turns the sources of the content into bundles.");
        app.add_option("--sources", options.m_Sources, "The content folder")->required()->check(CLI::ExistingDirectory);
        app.add_option("--served", options.m_Served, "Where to lay out the root of a content host")->required();
        app.add_option("--packaged", options.m_Packaged, "Where to put what ships beside the program")->required();
        app.add_option("--cache", options.m_Cache, "Where to keep results for the next run")->required();
        app.add_option("--tool-sources", options.m_ToolSources,
                       "The packer's sources: a change to them outdates the cache");
        CLI11_PARSE(app, argc, argv);

        const auto start = std::chrono::steady_clock::now();
        const ebrin::pack::PackSummary summary = ebrin::pack::Pack(options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("Packed {} assets into {} bundles, {} changed, in {:.1f} s\n", summary.m_Assets, summary.m_Bundles,
                   summary.m_ChangedBundles, elapsed.count());
    } catch (const std::exception& mistakes) {
        fmt::print(stderr, "{}\n", mistakes.what());
        status = EXIT_FAILURE;
    }
    ebrin::ResetProcessState();
    return status;
}
