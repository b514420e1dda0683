#pragma once
// The --check-data run: loads every shipped table headless and reports what is wrong with it.

namespace app {

// 0 when every table loaded without a report, non-zero otherwise.
int runDataCheck();

}  // namespace app
