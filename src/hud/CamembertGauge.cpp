/*
 * Pairs values, labels and pie parts by index; null labels and null parts are skipped.
 */
#include "hud/CamembertGauge.h"

#include "hud/AllResourcesText.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

void CamembertGauge::UpdateChart(const std::vector<int>& pValues, int pMax)
{
    if (pValues.size() != pieParts.size()) {
        engine::Log::warning("Warning nb of pie != nb values");
        return;
    }
    for (std::size_t i = 0; i < pValues.size(); ++i) {
        const int value = pValues[i];
        if (i < quantitiesText.size() && quantitiesText[i]) {
            // 998 is the last count written in full, as 999 already reads +999.
            quantitiesText[i]->setText(value >= 999 ? std::string("+999") : std::to_string(value));
            quantitiesText[i]->setColor(value <= 0 ? AllResourcesText::RED : engine::Color::white());
        }
        if (pieParts[i]) {
            // A pMax of zero or less empties the part instead of dividing by zero. A value of 30
            // against 20 gives 1.5, clamped to full.
            const float share = pMax > 0 ? static_cast<float>(value) / static_cast<float>(pMax) : 0.f;
            pieParts[i]->setFillAmount(std::clamp(share, 0.f, 1.f));
        }
    }
}
