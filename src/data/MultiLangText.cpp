#include "data/MultiLangText.h"

#include "data/LanguageManager.h"
#include "data/TextLabelRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void MultiLangText::onEnable()
{
    if (mTranslated) {
        return;
    }
    mTranslated = true;
    auto label = TextLabelRef::findOn(gameObject(), TextLabelRef::Kind::WorldLabel);
    if (!label) {
        engine::Log::warning("MultiLangText on " + gameObject().name() + " has no world-space label to translate");
        return;
    }
    // A key missing from the table comes back as itself, and may hold line breaks too.
    label.setText(LanguageManager::withLineBreaks(LanguageManager::Instance().getString(label.text())));
}
