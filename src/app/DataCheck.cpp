#include "app/DataCheck.h"

namespace app {

int runDataCheck()
{
    // No table has a loader yet, so there is nothing that could fail.
    return 0;
}

}  // namespace app
