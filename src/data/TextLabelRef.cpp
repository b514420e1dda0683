/*
 * Gives the text components one way to read, write and partly show a label, whether it is a
 * TextLabelPort or an engine::Label. A port does the work itself, so its calls are passed on. An
 * engine::Label has no visible count here, so its text is cut to a prefix while the whole is kept
 * in a Reveal record. Reads and writes of text first check that the component still exists.
 */
#include "data/TextLabelRef.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace {

bool onWorldCanvas(engine::Label& pLabel)
{
    // A label without a RectTransform or a canvas counts as an interface label.
    const engine::RectTransform* rect = pLabel.gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    return canvas && canvas->renderMode() == engine::RenderMode::WORLD_SPACE;
}

}  // namespace

TextLabelRef::TextLabelRef(TextLabelPort& pLabel)
    : mComponent(dynamic_cast<engine::Component*>(&pLabel)), mPort(&pLabel)
{
}

TextLabelRef::TextLabelRef(engine::Label& pLabel)
    : mReveal(std::make_shared<Reveal>()), mComponent(&pLabel), mLabel(&pLabel)
{
}

TextLabelRef TextLabelRef::findOn(engine::GameObject& pObject)
{
    if (auto world = findOn(pObject, Kind::WorldLabel)) {
        return world;
    }
    return findOn(pObject, Kind::InterfaceLabel);
}

TextLabelRef TextLabelRef::findOn(engine::GameObject& pObject, Kind pKind)
{
    for (auto* port : pObject.getComponents<TextLabelPort>()) {
        if (port->labelKind() == pKind) {
            return TextLabelRef(*port);
        }
    }
    if (auto* label = pObject.getComponent<engine::Label>()) {
        if (onWorldCanvas(*label) == (pKind == Kind::WorldLabel)) {
            return TextLabelRef(*label);
        }
    }
    return {};
}

bool TextLabelRef::alive() const
{
    return static_cast<bool>(mComponent);
}

TextLabelRef::Kind TextLabelRef::kind() const
{
    if (mPort) {
        return mPort->labelKind();
    }
    // alive() must come first, as mLabel is a plain pointer that does not notice the component's
    // end.
    return alive() && onWorldCanvas(*mLabel) ? Kind::WorldLabel : Kind::InterfaceLabel;
}

std::string TextLabelRef::text() const
{
    if (!alive()) {
        return {};
    }
    return mPort ? mPort->labelText() : wholeText();
}

void TextLabelRef::setText(std::string pText)
{
    if (!alive()) {
        return;
    }
    if (mPort) {
        mPort->setLabelText(std::move(pText));
    } else {
        // Both texts are set so that the next wholeText() recognises this write as its own.
        mReveal->whole = pText;
        mReveal->shown = pText;
        mLabel->setText(std::move(pText));
    }
}

bool TextLabelRef::canShowPart() const
{
    return alive();
}

const std::string& TextLabelRef::wholeText() const
{
    // Written by someone else since the last part was shown: that is the whole text now.
    if (mLabel->text() != mReveal->shown) {
        mReveal->whole = mLabel->text();
        mReveal->shown = mLabel->text();
    }
    return mReveal->whole;
}

int TextLabelRef::characterCount() const
{
    if (!alive()) {
        return 0;
    }
    return mPort ? mPort->characterCount() : visibleCharacters(wholeText());
}

void TextLabelRef::setVisibleCharacters(int pCount)
{
    if (!alive()) {
        return;
    }
    if (mPort) {
        mPort->setVisibleCharacters(pCount);
        return;
    }
    const std::string whole = wholeText();
    // The part is recorded exactly as it is written; otherwise wholeText() would take the cut text
    // for a new whole and lose the rest.
    mReveal->shown = visiblePrefix(whole, pCount);
    mLabel->setText(mReveal->shown);
}

int TextLabelRef::visibleCharacters(std::string_view pText)
{
    int count = 0;
    for (const engine::RichTextRun& run : engine::RichText::parse(pText, 24).runs) {
        if (run.kind == engine::RichTextRun::Kind::TEXT) {
            count += static_cast<int>(run.text.size());
        } else if (run.kind == engine::RichTextRun::Kind::SPRITE) {
            ++count;
        }
    }
    return count;
}

std::string TextLabelRef::visiblePrefix(const std::string& pText, int pCount)
{
    if (pCount >= visibleCharacters(pText)) {
        return pText;
    }
    // The longest start that shows exactly pCount characters: it takes the tags that open before the next
    // character (a cut inside a tag would show the tag's own characters). Labels are short.
    std::size_t best = 0;
    for (std::size_t end = 0; end <= pText.size(); ++end) {
        if (end < pText.size() && (static_cast<unsigned char>(pText[end]) & 0xC0) == 0x80) {
            continue;  // inside a UTF-8 sequence
        }
        if (visibleCharacters(std::string_view(pText).substr(0, end)) == std::max(0, pCount)) {
            // Later matches overwrite earlier ones, which yields the longest prefix. With a bold
            // tag before "ab" and a count of 1, the lone opening bracket matches first, then the
            // tag followed by "a" replaces it.
            best = end;
        }
    }
    return pText.substr(0, best);
}
