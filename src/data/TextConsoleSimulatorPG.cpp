/*
 * Types out a label's text by raising its visible character count in a coroutine. The label is
 * looked up on waking and again by a reveal that finds none, and the handle in mReveal lets a new
 * reveal stop the one before it.
 */
#include "data/TextConsoleSimulatorPG.h"

#include "platform/core/GameObject.h"

void TextConsoleSimulatorPG::awake()
{
    findLabel();
}

void TextConsoleSimulatorPG::findLabel()
{
    m_TextComponent = TextLabelRef::findOn(gameObject());
    m_textObjectType = m_TextComponent ? static_cast<objectType>(m_TextComponent.kind()) : objectType::None;
}

void TextConsoleSimulatorPG::onEnable()
{
    if (activeAtOnEnable) {
        Reveal();
    }
}

void TextConsoleSimulatorPG::Reveal()
{
    if (!m_TextComponent) {
        // The label may have joined the object after this component did.
        findLabel();
    }
    if (m_textObjectType == objectType::None || !m_TextComponent.canShowPart()) {
        return;
    }
    // Two reveals on one label would fight over the shown count.
    stopRoutine(mReveal);
    mReveal = startRoutine(revealCharacters());
}

bool TextConsoleSimulatorPG::isRevealing() const
{
    return isRoutineRunning(mReveal);
}

engine::Routine TextConsoleSimulatorPG::revealCharacters()
{
    // The total is taken once. For 3 characters the loop shows 0, 1, 2 and 3, pausing after each;
    // an empty text never enters it.
    const int total = m_TextComponent.characterCount();
    int shown = 0;
    for (int step = 0; shown < total && m_TextComponent; ++step) {
        shown = step % (total + 1);
        m_TextComponent.setVisibleCharacters(shown);
        co_await engine::waitSeconds(delayBetweenCarac);
    }
}
