#pragma once
// The task list panel, at its least: it lists no accepted task yet, no row with its text, asked resources,
// reward, progress gauge or days left, and no claim button. It is shown or hidden, which its object follows.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ListOfTasksUI : public engine::Component {
public:
    // Shows a hidden list, hides a shown one; true when it is now shown.
    bool toggle()
    {
        shown = !shown;
        gameObject().setActive(shown);
        return shown;
    }

    bool shown = false;
};
