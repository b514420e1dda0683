#include "data/LocalisationDatabase.h"

LocalisationDatabase& LocalisationDatabase::Instance()
{
    static LocalisationDatabase table;
    return table;
}

void LocalisationDatabase::updateDictionnary(const TextDataSO&)
{
    // Nothing to rebuild until the table keeps its texts.
}
