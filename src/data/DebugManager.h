#pragma once
// The developers' debug settings for a build, copied into the debug switches of Constants when the component is
// created. The switches are read once (the language when the text table is built, the refresh when the data hub
// starts), so the component stands in the first scene before both.

#include "platform/core/Component.h"

class DebugManager : public engine::Component {
public:
    // Removes the saved game.
    static bool DeleteSave();

    // The shipped build's values.
    bool connectToDB = false;
    bool isDebug = false;
    bool allStructuresGratis = false;
    bool allStructuresUnlock = false;
    bool isBeta = false;
    bool english = false;
    bool russian = false;
    bool spanish = false;
    bool forgeUpdate = true;

protected:
    void awake() override;
};
