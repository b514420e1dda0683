/*
 * Shifts whole-degree temperatures between the two scales and derives a display colour from the
 * Celsius value.
 */
#include "data/ConvertionUtils.h"

int ConvertionUtils::ToKelvinFromCelcius(int pCelcius)
{
    return pCelcius + KELVIN_OFFSET;
}

int ConvertionUtils::ToCelciusFromKelvin(int pKelvin)
{
    return pKelvin - KELVIN_OFFSET;
}

engine::Color ConvertionUtils::getTemperatureColor(int pKelvin)
{
    const int celcius = ToCelciusFromKelvin(pKelvin);
    // 223 K is -50 °C, which gives -0.5 here and so 0.5 for red and green.
    const float fraction = static_cast<float>(celcius) / 100.f;
    if (celcius < 0) {
        return {1 + fraction, 1 + fraction, 1, 1};
    }
    if (celcius <= 100) {
        return {0.1f, 0.9f, 0.1f, 1};
    }
    return {1, 1 - fraction, 1 - fraction, 1};
}
