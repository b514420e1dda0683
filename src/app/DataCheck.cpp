#include "app/DataCheck.h"

#include "app/PictureCheck.h"
#include "data/DataCheck.h"
#include "game/GenerationCheck.h"

namespace app {

int runDataCheck()
{
    // The tables first: a system is generated only from tables that loaded cleanly enough to be read.
    const int tableReports = DataCheck::run();
    const int generationReports = GenerationCheck::run();
    const int pictureReports = PictureCheck::run();
    return tableReports == 0 && generationReports == 0 && pictureReports == 0 ? 0 : 1;
}

}  // namespace app
