#pragma once
// The --check-data run: loads every shipped table headless and reports what is wrong with it, then generates
// every scenario's solar system on a few seeds.

namespace app {

// 0 when every table loaded without a report, non-zero otherwise.
int runDataCheck();

}  // namespace app
