/*
 * Checks that a configuration changes switches only if the SHA-256 of its sig equals the digest in
 * the settings; load decides this, and copyFromSocial builds on the outcome.
 */
#include "root/LaunchConfig.h"

#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"

#include <gtest/gtest.h>

namespace mq::app {
namespace {

/// SHA-256 of "abc", from the standard's own examples.
constexpr const char* DIGEST_OF_ABC = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(LaunchConfig, OnlyASignedFileChangesSwitches)
{
    runtime::settings().configurationDigest = DIGEST_OF_ABC;
    LaunchConfig config;
    for (const char* file : {R"({"admin": true})", R"({"admin": true, "sig": "abd"})"}) {
        config.load(parseJson(file));
        config.copyFromSocial(parseJson(file));
        EXPECT_FALSE(config.enabled());
        EXPECT_TRUE(config.isDefault());
    }

    // An empty target counts as unset and an unknown key is passed over; isDefault stays true
    // although noEncrypt is set.
    config.load(parseJson(R"({"sig": "abc", "noEncrypt": 1, "target": "", "unknown": 1})"));
    EXPECT_TRUE(config.enabled());
    EXPECT_TRUE(config.noEncrypt);
    EXPECT_TRUE(config.isDefault());

    // Not every switch can come from here: startIn is taken, autoclient is not.
    config.copyFromSocial(parseJson(R"({"startIn": "cards", "autoclient": true})"));
    EXPECT_EQ(config.startIn, "cards");
    EXPECT_FALSE(config.autoclient);
    EXPECT_FALSE(config.isDefault());
}

} // namespace
} // namespace mq::app
