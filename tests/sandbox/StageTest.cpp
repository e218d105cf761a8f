/*
 * Sets up the sandbox's stage alone and checks that the process takes the server's role, that
 * packed content can be listed, and that unknown spawns are refused.
 */
#include <gtest/gtest.h>

#include "foundation/runtime/Role.h"
#include "foundation/text/ClientScriptableString.h"
#include "sandbox/map/Stage.h"
#include "tests/support/Eventually.h"

namespace ebrin::sandbox {

TEST(SandboxStage, RunsAServersWorldOnThePackedContent) {
    Sandbox sandbox;
    Stage& stage = sandbox.Get<Stage>();
    EXPECT_TRUE(Utils::IsServer());
    EXPECT_FALSE(stage.Catalogue<ClientScriptableString>("scriptablestring").empty());
    EXPECT_THROW(stage.Make({Spawnable::Kind::Monster, 4095}, {}), Refusal);
    EXPECT_THROW(stage.Make("templates/nothing", {}), Refusal);
    // The clock has to move while nothing but Update drives the sandbox.
    EXPECT_TRUE(Eventually([&] {
        sandbox.Update();
        return Time::Now() > 0;
    }));
}

}  // namespace ebrin::sandbox
