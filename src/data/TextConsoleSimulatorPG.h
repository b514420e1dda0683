#pragma once
// Reveals its label's text one character at a time, as a console would type it.

#include "data/TextLabelRef.h"
#include "platform/core/Component.h"

class TextConsoleSimulatorPG : public engine::Component {
public:
    enum class objectType { None = 0, WorldLabel = 1, InterfaceLabel = 2 };

    // Shows 0, 1, ... up to every character of the label, one more after each pause. A reveal under way
    // starts again from 0. Nothing happens without a label, or on one that cannot show part of its text.
    void Reveal();
    bool isRevealing() const;

    objectType m_textObjectType = objectType::None;
    TextLabelRef m_TextComponent;
    // Seconds (scaled) between two characters; set per label.
    float delayBetweenCarac = 0.05f;
    // Reveal again each time the object is enabled; set per label.
    bool activeAtOnEnable = false;

protected:
    void awake() override;
    void onEnable() override;

private:
    void findLabel();
    engine::Routine revealCharacters();

    engine::RoutineHandle mReveal;
};
