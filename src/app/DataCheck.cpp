#include "app/DataCheck.h"

#include "data/DataCheck.h"
#include "game/GenerationCheck.h"

namespace app {

int runDataCheck()
{
    // The tables first: a system is generated only from tables that loaded cleanly enough to be read.
    const int tableReports = DataCheck::run();
    const int generationReports = GenerationCheck::run();
    return tableReports == 0 && generationReports == 0 ? 0 : 1;
}

}  // namespace app
