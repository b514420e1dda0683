#pragma once
// Temperature conversions between Celsius and Kelvin, and the colour that shows a temperature.

#include "platform/render/Color.h"

class ConvertionUtils {
public:
    // The offset is the whole number 273 both ways.
    static int ToKelvinFromCelcius(int pCelcius);
    static int ToCelciusFromKelvin(int pKelvin);

    // Below 0 °C white fading to blue at -100 °C (and past it, unclamped); 0 to 100 °C green; above, red.
    static engine::Color getTemperatureColor(int pKelvin);

    static constexpr int KELVIN_OFFSET = 273;
};
