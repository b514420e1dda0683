#include "data/DataCheck.h"

#include "data/GameDataAssets.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <string>

int DataCheck::run()
{
    const auto before = engine::Log::reportCount();
    GameDataAssets assets;
    assets.loadShippedTables(true);
    const auto reports = static_cast<int>(engine::Log::reportCount() - before);
    const auto where = engine::Assets::path("data").string();
    if (reports == 0) {
        engine::Log::info("Data check: every table under " + where + " loaded without a report");
    } else {
        engine::Log::error("Data check: " + std::to_string(reports) + " report(s) on the tables under " + where);
    }
    return reports;
}
