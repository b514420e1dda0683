/*
 * Enters the build function of each pooled view under the name that view declares, so that the
 * object pool can build it when spawned by that name. It has to run before the first spawn of
 * these views; the structures' templates are added last by their own function.
 */
#include "planet/PlanetTemplates.h"

#include "planet/BonusResourceToCollect.h"
#include "planet/CivView.h"
#include "planet/CloudView.h"
#include "planet/FeedbackResource.h"
#include "planet/ResourceBloc.h"
#include "planet/SlotView.h"
#include "planet/StructureTemplates.h"
#include "planet/WindView.h"
#include "platform/pool/Templates.h"

namespace planet {

void addTemplates()
{
    engine::Templates::add(SlotView::TEMPLATE, &SlotView::buildTemplate);
    engine::Templates::add(CivView::TEMPLATE, &CivView::buildTemplate);
    engine::Templates::add(CloudView::TEMPLATE, &CloudView::buildTemplate);
    engine::Templates::add(WindView::TEMPLATE, &WindView::buildTemplate);
    engine::Templates::add(FeedbackResource::TEMPLATE, &FeedbackResource::buildTemplate);
    engine::Templates::add(ResourceBloc::TEMPLATE, &ResourceBloc::buildTemplate);
    engine::Templates::add(BonusResourceToCollect::TEMPLATE, &BonusResourceToCollect::buildTemplate);
    addStructureTemplates();
}

}  // namespace planet
