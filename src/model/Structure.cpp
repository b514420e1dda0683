#include "model/Structure.h"

void Structure::UpdateCivDataModifier(bool pUpdateProductionTime)
{
    if (pUpdateProductionTime) {
        UpdateProductionTime();
    }
}
