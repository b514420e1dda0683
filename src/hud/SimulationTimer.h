#pragma once
// The day clock: the day count, a slider filling over the day and an icon that flashes as a day begins. A timed
// game counts the days left down out of the days allowed, turns red for the last 20 and warns at 20, 10 and 5.

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {
class Image;
class Label;
class Slider;
class Transform;
}  // namespace engine

class SimulationTimer : public engine::Component {
public:
    static inline SimulationTimer* Instance = nullptr;

    static constexpr int LAST_DAYS = 20;
    static constexpr float FLASH_FADE = 0.1f;
    static inline const engine::Color WARNING_COLOR{1, 0.2f, 0.2f, 1};

    static SimulationTimer& build(engine::Transform& pParent);

    // The day of a game without a day limit.
    void updateDay(int pDays);
    // The days left of the days allowed.
    void updateDay(int pDays, int pDaysInit);
    // A new day began.
    void ReinitTime();
    void hideBg() {}

    // The length of a day in seconds, kept within the range the tables accept.
    static int dayLength();
    // Warned days: exactly these many days left.
    static bool isWarningDay(int pDaysLeft) { return pDaysLeft == 20 || pDaysLeft == 10 || pDaysLeft == 5; }

    int NbDay() const { return nbDay; }
    float Timer() const { return timer; }

    engine::Label* nbDaysText = nullptr;
    engine::Slider* timeGaugeSlider = nullptr;
    engine::Image* blinkImage = nullptr;
    engine::Color initBlinkImageColor = engine::Color::white();
    engine::Color blinkImageColor = engine::Color::hex(0xFFD23C);

protected:
    void awake() override { Instance = this; }
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void flash();
    void showTimer();
    void refreshDays();

    int nbDay = 0;
    float timer = 0;
    bool mStarted = false;
};
