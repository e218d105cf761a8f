/*
 * Parses the options, runs the client and turns an exception into a logged error and a failing
 * exit status.
 */
#include <cstdlib>

#include "app/Client.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Desktop.h"
#include "foundation/commandline/CommandLine.h"

int main(int argc, char** argv) {
    using namespace ebrin;
    int status = EXIT_SUCCESS;
    try {
        ClientOptions options;
        CommandLine commandLine("Vaults of Ebrin. Reads client.config from the working directory.");
        options.DeclareOn(commandLine);
        if (const auto ended = commandLine.Parse(argc, argv)) return *ended;
        Desktop::Connect();
        // The client is a temporary, destroyed at the end of this statement and so before the
        // process state is reset.
        Client(options).Run();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        status = EXIT_FAILURE;
    }
    ResetProcessState();
    return status;
}
