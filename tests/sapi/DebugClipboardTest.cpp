/*
 * Sends text through a DebugClipboard to a scripted HTTP storage and checks what the callback
 * reports. SetUp puts its own script in place of the fixture's, so a request takes the next queued
 * answer and is counted, and send() runs the loop until the callback comes.
 */
#include "sapi/tools/DebugClipboard.h"
#include "tests/sapi/ServerApiFixture.h"
#include "util/IBaseCorePAPI.h"

#include <deque>

namespace mq::test {
namespace {

struct Platform final : Object, IBaseCorePAPI {
    std::string code() const override { return "and"; }
    std::string playerID() const override { return "7"; }
    void navigateToURL(const std::string&, const std::string&) override {}
    bool externalProcessesEnabled() const override { return true; }
    void restartApplication() override {}
};

/// The storage answers each upload with the next of `storageAnswers`.
class DebugClipboardTest : public ServerApiFixture {
protected:
    void SetUp() override
    {
        AppSYS::corePAPI = create<Platform>();
        start();
        http.script = unowned([this](const HttpPeer::Request& request) {
            ++uploads;
            http.answer(request, storageAnswers.empty() ? R"({"name": "stored"})" : storageAnswers.front());
            if (!storageAnswers.empty())
                storageAnswers.pop_front();
        });
    }

    /// What the callback got.
    std::optional<bool> send()
    {
        std::optional<bool> stored;
        clipboard->sendText("log", "name", unowned([&](bool ok) { stored = ok; }));
        // Gives up after 200 steps of 20 ms, 4 seconds of run time. The result is then empty and
        // equals neither true nor false, so the test fails instead of hanging.
        for (int frame = 0; frame < 200 && !stored; ++frame)
            runtime::runFor(20);
        return stored;
    }

    Ref<sapi::DebugClipboard> clipboard = create<sapi::DebugClipboard>();
    std::deque<std::string> storageAnswers;
    int uploads = 0;
};

constexpr const char* REDIRECT = R"({"redirect": true})";

TEST_F(DebugClipboardTest, AnUploadThatGaveUpOnRedirectsLeavesTheNextOneItsOwnTries)
{
    storageAnswers = {REDIRECT, REDIRECT, REDIRECT, REDIRECT};
    EXPECT_EQ(send(), false);
    EXPECT_EQ(uploads, 3);

    // One redirect is still queued from before, so the queue is replaced. A redirect and then the
    // default answer make two uploads, 3 + 2 = 5.
    storageAnswers = {REDIRECT};
    EXPECT_EQ(send(), true);
    EXPECT_EQ(uploads, 5);
}

TEST_F(DebugClipboardTest, AnAnswerThatIsNoJsonOrCarriesAnErrorIsAFailure)
{
    storageAnswers = {"<html>busy</html>", R"({"error": "full"})"};
    EXPECT_EQ(send(), false);
    EXPECT_EQ(send(), false);
    EXPECT_EQ(send(), true);
}

} // namespace
} // namespace mq::test
