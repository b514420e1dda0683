#include "platform/sdl/SoftwareTriangles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::SoftwareTriangles;

// A square sprite of pSide pixels turned by pAngle radians about (360, 640).
std::vector<SDL_Vertex> square(float pSide, float pAngle)
{
    const float c = std::cos(pAngle) * pSide / 2;
    const float s = std::sin(pAngle) * pSide / 2;
    const SDL_Color white{255, 255, 255, 255};
    return {{{360 - c + s, 640 - s - c}, white, {0, 0}},
            {{360 + c + s, 640 + s - c}, white, {1, 0}},
            {{360 + c - s, 640 + s + c}, white, {1, 1}},
            {{360 - c - s, 640 - s + c}, white, {0, 1}}};
}

constexpr std::array<int, 6> QUAD{0, 1, 2, 0, 2, 3};

double areaOf(const std::vector<SDL_Vertex>& pVertices, const std::vector<int>& pIndices)
{
    double area = 0;
    for (std::size_t i = 0; i < pIndices.size(); i += 3) {
        const SDL_Vertex& a = pVertices[static_cast<std::size_t>(pIndices[i])];
        const SDL_Vertex& b = pVertices[static_cast<std::size_t>(pIndices[i + 1])];
        const SDL_Vertex& c = pVertices[static_cast<std::size_t>(pIndices[i + 2])];
        area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                2.0;
    }
    return area;
}

TEST(SoftwareTrianglesTest, ALargeTurnedSpriteIsCutIntoPiecesTheFillerCanTake)
{
    std::vector<SDL_Vertex> vertices = square(4000, 0.5f);
    std::vector<int> cut;
    ASSERT_TRUE(SoftwareTriangles::fit(vertices, QUAD, 2048, cut));
    for (std::size_t i = 0; i < cut.size(); i += 3) {
        const auto at = [&](std::size_t pIndex) { return vertices[static_cast<std::size_t>(cut[i + pIndex])]; };
        EXPECT_LE(SoftwareTriangles::product(at(0), at(1), at(2), 2048), SoftwareTriangles::MAX_PRODUCT);
    }
    EXPECT_NEAR(areaOf(vertices, cut), 4000.0 * 4000.0, 4000.0) << "the pieces cover the sprite";
}

TEST(SoftwareTrianglesTest, WhatTheFillerTakesWholeIsLeftAsItIs)
{
    const struct {
        const char* what;
        float side;
        float angle;
        int texture;
    } cases[] = {
        {"a small turned sprite", 300, 0.5f, 512},
        {"a large upright sprite, copied as a rectangle", 4000, 0.0f, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SDL_Vertex> vertices = square(c.side, c.angle);
        std::vector<int> cut;
        EXPECT_FALSE(SoftwareTriangles::fit(vertices, QUAD, c.texture, cut));
        EXPECT_EQ(vertices.size(), 4u);
    }
}

// A sprite a million pixels wide is cut a bounded number of times; what is still too large is not drawn.
TEST(SoftwareTrianglesTest, AnAbsurdSizeIsCutABoundedNumberOfTimes)
{
    std::vector<SDL_Vertex> vertices = square(1e6f, 0.5f);
    std::vector<int> cut;
    ASSERT_TRUE(SoftwareTriangles::fit(vertices, QUAD, 2048, cut));
    EXPECT_LE(cut.size(), 3u * 2 * 16384);
    vertices = square(NAN, 0.5f);
    EXPECT_TRUE(SoftwareTriangles::fit(vertices, QUAD, 2048, cut));
    EXPECT_TRUE(cut.empty());
}

}  // namespace
