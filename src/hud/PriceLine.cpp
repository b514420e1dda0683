/*
 * Keeps a text and a colour and writes both to the label whenever either changes; the display
 * methods replace the text and leave the colour as it was.
 */
#include "hud/PriceLine.h"

#include "data/Constants.h"
#include "data/TextUtilsPG.h"
#include "model/Resource.h"
#include "platform/ui/Label.h"

std::string PriceLine::write(const std::vector<Resource>& pResources)
{
    std::string written;
    for (const Resource& resource : pResources) {
        if (!written.empty()) {
            written += ' ';
        }
        written += TextUtilsPG::FormatNumber(resource.Quantity());
        written += ' ';
        written += Constants::toName(resource.PrimaryType());
    }
    return written;
}

void PriceLine::displayResources(const std::vector<Resource>& pResources)
{
    mText = write(pResources);
    refresh();
}

void PriceLine::displayResource(const Resource& pResource)
{
    displayResources({pResource});
}

void PriceLine::displayText(std::string pText)
{
    mText = std::move(pText);
    refresh();
}

void PriceLine::SetColor(engine::Color pColor)
{
    mColor = pColor;
    refresh();
}

// Without a label both values are still kept, but a label set later gets them only at the next
// display or colour call.
void PriceLine::refresh()
{
    if (label) {
        label->setText(mText);
        label->setColor(mColor);
    }
}
