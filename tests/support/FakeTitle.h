#pragma once
// The title's screens, registered for as long as they live, recording every call of the flow.

#include "model/Planet.h"
#include "ports/TitlePort.h"
#include "support/CallLog.h"

#include <string>

namespace fakes {

class FakeTitle : public TitlePort {
public:
    FakeTitle() : mRegistration(*this) {}
    FakeTitle(const FakeTitle&) = delete;
    FakeTitle& operator=(const FakeTitle&) = delete;

    CallLog log;

    // Over the views of a scene built after this fake.
    void takeOver()
    {
        mRegistration.release();
        mRegistration = Registration(*this);
    }

    void setShown(GROUP pGroup, bool pShown) override { log.add("setShown", static_cast<int>(pGroup), pShown); }
    void scaleSolarSystem(float pScale) override { log.add("scaleSolarSystem", pScale); }
    void setVersionText(const std::string& pText) override { log.add("setVersionText", pText); }
    void setLoadingCiv(Constants::CIV_TYPES pCivType) override { log.add("setLoadingCiv", pCivType); }
    void showPlanet(Planet& pPlanet) override { log.add("showPlanet", pPlanet.name); }
    void moveCameraY(float pY, float pTime) override { log.add("moveCameraY", pY, pTime); }
    void displayInfo(const std::string& pText) override { log.add("displayInfo", pText); }
    void InitMenu() override { log.add("InitMenu"); }

private:
    Registration mRegistration;
};

}  // namespace fakes
