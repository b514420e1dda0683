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
            engine::LogCapture inner;
            engine::Log::info("inner only");
            EXPECT_EQ(inner.entries().size(), 1u);
        }
        EXPECT_FALSE(capture.contains("inner only"));
    }
    EXPECT_EQ(engine::Log::reportCount(), before + 2);
}
