/*
 * Checks what DebugMgr writes for each log level and when it writes at all. A message goes two
 * ways: decorated with level, time and colour to the listeners of DEBUG_ADD_LOG, and as plain text
 * to the log that LogCapture records. Overlay listens on the first way, so a test can compare
 * both. The switch tests cover the debug flag, and the last one covers a listener whose signature
 * does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/testing/Harness.h"
#include "game/framework/FrameworkTestUtil.h"

using engine::testing::Harness;
using fwtest::CleanBus;
using fwtest::LogCapture;

namespace {

// Keeps each broadcast line in order of arrival.
struct Overlay {
    std::vector<std::string> lines;
    void OnLine(const std::string& s) { lines.push_back(s); }
};

TEST(DebugMgrFormat, LinesPerLevel) {
    CleanBus bus;
    Harness h;
    // Fixes the clock before the first message, so the stamp in the lines is known.
    h.clock().Set(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7));
    LogCapture capture;
    Overlay overlay;
    EventMgr::AddEventListener(EventType::DEBUG_ADD_LOG, &overlay, &Overlay::OnLine);

    DebugMgr::Log("abc");
    DebugMgr::LogWarning("abc");
    DebugMgr::LogError(42);
    const std::string stamp = "2026-03-04 05:06:07";
    ASSERT_EQ(overlay.lines.size(), 3u);
    EXPECT_EQ(overlay.lines[0], "[Log]" + stamp + "\nabc");
    EXPECT_EQ(overlay.lines[1], "<color=yellow>[Warning]" + stamp + "\nabc</color>");
    EXPECT_EQ(overlay.lines[2], "<color=red>[Error]" + stamp + "\n42</color>");
    // The overlay sorts lines by these characters.
    EXPECT_EQ(overlay.lines[0][1], 'L');
    // "<color=yellow>" has 14 characters, so the bracket is at 14 and the W at 15; "<color=red>"
    // has 11, which puts the E at 12. Changing a colour tag moves these positions.
    EXPECT_EQ(overlay.lines[1][15], 'W');
    EXPECT_EQ(overlay.lines[2][12], 'E');

    ASSERT_EQ(capture.lines.size(), 3u);
    EXPECT_EQ(capture.lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines[2].level, engine::LogLevel::Error);
    // The log gets the number as bare text, without stamp or colour.
    EXPECT_EQ(capture.lines[2].text, "42");
    EventMgr::RemoveEventListener(EventType::DEBUG_ADD_LOG, &overlay, &Overlay::OnLine);
}

TEST(DebugMgrSwitch, OffWritesNothingAndRaisesNothing) {
    CleanBus bus;
    LogCapture capture(false);
    Overlay overlay;
    EventMgr::AddEventListener(EventType::DEBUG_ADD_LOG, &overlay, &Overlay::OnLine);
    DebugMgr::Log("a");
    DebugMgr::LogWarning("b");
    DebugMgr::LogError("c");
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_TRUE(overlay.lines.empty());
}

TEST(DebugMgrSwitch, OnlyBuildSettingsOrCommandLineTurnItOn) {
    // The flag is static and shared with other tests, so it is put back at the end.
    const bool saved = DebugMgr::isDebugMode;
    struct Case {
        bool settings, commandLine;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        DebugMgr::ConfigureDebugMode(c.settings, c.commandLine);
        // Any one source is enough. In a build whose default is on, all four cases expect true.
        EXPECT_EQ(DebugMgr::isDebugMode, DebugMgr::BuildDebugDefault() || c.settings || c.commandLine);
    }
    DebugMgr::isDebugMode = saved;
}

TEST(DebugMgrSwitch, OverlayOfWrongSignatureDoesNotLoop) {
    CleanBus bus;
    LogCapture capture;
    int calls = 0;
    struct Wrong {
        int* n;
        void OnNothing() { ++*n; }
    } wrong{&calls};
    EventMgr::AddEventListener(EventType::DEBUG_ADD_LOG, &wrong, &Wrong::OnNothing);
    // A warning about the mismatch sent over DEBUG_ADD_LOG would meet the same listener and cause
    // the next warning, without end.
    DebugMgr::Log("x");
    // The message, then the bus's own warning about the mismatch, on the console only.
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0].text, "x");
    EXPECT_TRUE(capture.Contains("广播事件错误：事件DEBUG_ADD_LOG"));
    EXPECT_EQ(calls, 0);
}

}  // namespace
