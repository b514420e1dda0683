#pragma once
// The --check-data run: every shipped table that has an importer or a loader, loaded headless with the stricter
// checks, then the names one table uses and no table defines; each fault reported on the log.

class DataCheck {
public:
    // The number of reports the load made: 0 when every table is sound. Ends with a one-line summary.
    static int run();
};
