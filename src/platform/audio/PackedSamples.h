#pragma once
// Mono 16-bit samples held without loss in about a third of their room, so that long music stays in memory whole
// while it is not playing: each block is the difference from the best of a few predictions from the samples
// before it, Rice coded. Read back in order, a run at a time, from the start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PackedSamples {
public:
    PackedSamples() = default;
    explicit PackedSamples(std::span<const std::int16_t> pSamples);

    std::size_t size() const { return mCount; }
    // What the packed samples hold in memory.
    std::size_t bytes() const { return mWords.capacity() * sizeof(std::uint64_t); }
    std::vector<std::int16_t> unpacked() const;

    // Packs samples given a run at a time.
    class Writer {
    public:
        void append(std::span<const std::int16_t> pSamples);
        PackedSamples finish();

    private:
        void packBlock();
        void put(std::uint32_t pValue, int pCount);

        std::vector<std::uint64_t> mWords;
        std::size_t mBit = 0;
        std::size_t mCount = 0;
        std::vector<std::int16_t> mBlock;
        std::array<std::int32_t, 4> mHistory{};
    };

    // Reads the samples in order; the packed samples must outlive it.
    class Reader {
    public:
        explicit Reader(const PackedSamples& pPacked) : mPacked(&pPacked) {}
        // The next samples into pOut, as many as fit and are left; how many were written.
        std::size_t read(std::span<std::int16_t> pOut);
        bool finished() const { return mAt >= mPacked->mCount; }
        void restart() { *this = Reader(*mPacked); }

    private:
        std::uint32_t bits(int pCount);
        std::uint32_t unary();

        const PackedSamples* mPacked;
        std::size_t mAt = 0;
        std::size_t mBit = 0;
        int mOrder = 0;
        int mRice = 0;
        std::array<std::int32_t, 4> mHistory{};
    };

    static constexpr std::size_t BLOCK = 1024;
    static constexpr int ORDERS = 5;

private:
    std::vector<std::uint64_t> mWords;
    std::size_t mCount = 0;
};

}  // namespace engine
