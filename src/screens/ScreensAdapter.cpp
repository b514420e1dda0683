#include "screens/ScreensAdapter.h"

#include "hud/ScreenUI.h"
#include "screens/InfoUI.h"

namespace {

InfoUI* panel()
{
    return ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
}

}  // namespace

Structure* ScreensAdapter::shownStructure() const
{
    const InfoUI* info = panel();
    return info ? info->getStructure() : nullptr;
}

void ScreensAdapter::newProductionDisplay()
{
    if (InfoUI* info = panel()) {
        info->newProductionDisplay();
    }
}
