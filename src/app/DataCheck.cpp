#include "app/DataCheck.h"

#include "data/DataCheck.h"

namespace app {

int runDataCheck()
{
    return DataCheck::run() == 0 ? 0 : 1;
}

}  // namespace app
