/*
 * Checks that a capture records the messages written while it is open, that only some levels count
 * as reports, and that a repeated message is written once and later summed up.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

TEST(LogTest, CaptureRecordsAndCountsReports)
{
    const auto before = engine::Log::reportCount();
    {
        engine::LogCapture capture;
        engine::Log::debug("quiet detail");
        engine::Log::warning("row 3 n'existe pas dans la base");
        engine::Log::error("broken");
        EXPECT_TRUE(capture.contains("n'existe pas"));
        EXPECT_EQ(capture.count(engine::LogLevel::Debug), 1u);
        EXPECT_EQ(capture.entries().size(), 3u);
        {
            // The innermost capture takes the message alone; the outer one does not see it.
            engine::LogCapture inner;
            engine::Log::info("inner only");
            EXPECT_EQ(inner.entries().size(), 1u);
        }
        EXPECT_FALSE(capture.contains("inner only"));
    }
    // Four messages were logged, but only the warning and the error raise the count. It is
    // compared with a starting value because earlier logging may have raised it already.
    EXPECT_EQ(engine::Log::reportCount(), before + 2);
}

TEST(LogTest, AMessageGivenOnEveryLookupIsWrittenOnceAndThenItsCount)
{
    engine::LogCapture log;
    const auto before = engine::Log::reportCount();
    for (int lookup = 0; lookup < 1000; ++lookup) {
        engine::Log::once(engine::LogLevel::Error, "NAT_FOREST is missing");
    }
    engine::Log::once(engine::LogLevel::Warning, "said once");
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(engine::Log::reportCount() - before, 2u);
    // Writes one line for each message that was repeated, at that message's own level and with the
    // total including the first. It also forgets the message, so the next `once` writes it in
    // full.
    engine::Log::summariseRepeats();
    ASSERT_EQ(log.entries().size(), 3u) << "a message said once has no count to give";
    EXPECT_EQ(log.entries().back().message, "NAT_FOREST is missing (1000 times in all)");
    EXPECT_EQ(log.entries().back().level, engine::LogLevel::Error);
    engine::Log::once(engine::LogLevel::Error, "NAT_FOREST is missing");
    EXPECT_EQ(log.entries().size(), 4u) << "after the summary it is written again";
}
