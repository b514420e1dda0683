/*
 * Reads the key out of the label's own text on the first enabling and writes the translation over
 * it.
 */
#include "data/LocalisationText.h"

#include "data/LocalisationDatabase.h"
#include "data/TextLabelRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void LocalisationText::onEnable()
{
    if (mTranslated) {
        return;
    }
    // Set before the label is sought, so a missing one is warned about only once.
    mTranslated = true;
    auto label = TextLabelRef::findOn(gameObject());
    if (!label) {
        engine::Log::warning("LocalisationText on " + gameObject().name() + " has no label to translate");
        return;
    }
    label.setText(LocalisationDatabase::Instance().getString(label.text()));
}
