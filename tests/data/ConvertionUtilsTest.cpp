/*
 * Pins the whole-number shift between the two temperature scales and the colour ramp that a kelvin
 * value is turned into.
 */
#include "data/ConvertionUtils.h"

#include <gtest/gtest.h>

TEST(ConvertionUtils, TheOffsetIsTheWholeNumber273)
{
    EXPECT_EQ(ConvertionUtils::ToKelvinFromCelcius(-273), 0);
    EXPECT_EQ(ConvertionUtils::ToKelvinFromCelcius(27), 300);
    EXPECT_EQ(ConvertionUtils::ToCelciusFromKelvin(0), -273);
    EXPECT_EQ(ConvertionUtils::ToCelciusFromKelvin(373), 100);
}

TEST(ConvertionUtils, TemperatureColours)
{
    const engine::Color green{0.1f, 0.9f, 0.1f, 1};
    // From 273 to 373 the colour is a flat green. Below, red and green are 1 - (273 - K) / 100, so
    // 173 gives 0. Above, green and blue are -(K - 373) / 100, so 573 gives -2.
    const struct {
        int kelvin;
        engine::Color colour;
    } cases[] = {
        {273, green},
        {373, green},
        {272, {0.99f, 0.99f, 1, 1}},
        {173, {0, 0, 1, 1}},
        {73, {-1, -1, 1, 1}},  // not clamped below -100 °C
        {374, {1, -0.01f, -0.01f, 1}},
        {573, {1, -2, -2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        const auto colour = ConvertionUtils::getTemperatureColor(c.kelvin);
        EXPECT_NEAR(colour.r, c.colour.r, 1e-6f);
        EXPECT_NEAR(colour.g, c.colour.g, 1e-6f);
        EXPECT_NEAR(colour.b, c.colour.b, 1e-6f);
        EXPECT_NEAR(colour.a, c.colour.a, 1e-6f);
    }
}
