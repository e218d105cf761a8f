/*
 * Runs the packer from the command line: it declares the options, parses them, calls Pack once and
 * prints a summary with the time taken. An exception derived from std::exception ends up as a
 * message on stderr and a failing exit status.
 */
#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/ProcessState.h"
#include "foundation/commandline/CommandLine.h"
#include "pack/Packer.h"

int main(int argc, char** argv) {
    // Checking content creates its components, which must make no sound.
    setenv("ALSOFT_DRIVERS", "null", 1);
    int status = EXIT_SUCCESS;
    try {
        ebrin::pack::PackOptions options;
        constexpr ebrin::OptionRules kRequired{.m_Required = true};
        ebrin::CommandLine commandLine("Turns the sources of the content into bundles.");
        commandLine.Add("--sources", options.m_Sources, "The content folder",
                        {.m_Required = true, .m_Check = ebrin::OptionCheck::ExistingFolder});
        commandLine.Add("--served", options.m_Served, "Where to lay out the root of a content host", kRequired);
        commandLine.Add("--packaged", options.m_Packaged, "Where to put what ships beside the program", kRequired);
        commandLine.Add("--cache", options.m_Cache, "Where to keep results for the next run", kRequired);
        commandLine.Add("--tool-sources", options.m_ToolSources,
                        "The packer's sources: a change to them outdates the cache");
        // A value here is the exit status of a run that ends without packing.
        if (const auto ended = commandLine.Parse(argc, argv)) return *ended;

        // A steady clock does not jump when the system time is set.
        const auto start = std::chrono::steady_clock::now();
        const ebrin::pack::PackSummary summary = ebrin::pack::Pack(options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("Packed {} assets into {} bundles, {} changed, in {:.1f} s\n", summary.m_Assets, summary.m_Bundles,
                   summary.m_ChangedBundles, elapsed.count());
    } catch (const std::exception& mistakes) {
        fmt::print(stderr, "{}\n", mistakes.what());
        status = EXIT_FAILURE;
    }
    // Reached after a finished pack and after a caught exception alike. It stands outside the try
    // block, so the options and the summary are already destroyed.
    ebrin::ResetProcessState();
    return status;
}
