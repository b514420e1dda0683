/*
 * Packs 16-bit samples without loss and reads them back in order. For each block the Writer
 * chooses the polynomial order whose predictions miss by the least in total, then stores that
 * order, a Rice parameter and the misses. The Reader makes the same predictions and adds the
 * misses back. Both carry the last four samples over from block to block, so their histories must
 * stay identical.
 */
#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Widths of the two block header fields, used by Writer and Reader alike. Three bits hold 0 to 7
// and five hold 0 to 31, so MAX_RICE fits.
constexpr int ORDER_BITS = 3;
constexpr int RICE_BITS = 5;
constexpr int MAX_RICE = 24;

// The sample foretold from the ones before it (pHistory[0] the last) by a polynomial of that order.
std::int32_t predicted(int pOrder, const std::array<std::int32_t, 4>& pHistory)
{
    // With 30 as the last sample and 20 before it, order 1 foretells 30 and order 2 foretells 40;
    // order 0 foretells 0.
    const auto& h = pHistory;
    switch (pOrder) {
    case 1:
        return h[0];
    case 2:
        return 2 * h[0] - h[1];
    case 3:
        return 3 * h[0] - 3 * h[1] + h[2];
    case 4:
        return 4 * h[0] - 6 * h[1] + 4 * h[2] - h[3];
    default:
        return 0;
    }
}

void remember(std::array<std::int32_t, 4>& pHistory, std::int32_t pSample)
{
    pHistory = {pSample, pHistory[0], pHistory[1], pHistory[2]};
}

// Small differences of either sign as small unsigned numbers.
std::uint32_t folded(std::int32_t pValue)
{
    // 0, -1, 1, -2 become 0, 1, 2, 3, which keeps the codes of small misses short.
    return (static_cast<std::uint32_t>(pValue) << 1) ^ static_cast<std::uint32_t>(pValue >> 31);
}

std::int32_t unfolded(std::uint32_t pValue)
{
    return static_cast<std::int32_t>(pValue >> 1) ^ -static_cast<std::int32_t>(pValue & 1);
}

}  // namespace

PackedSamples::PackedSamples(std::span<const std::int16_t> pSamples)
{
    Writer writer;
    writer.append(pSamples);
    *this = writer.finish();
}

void PackedSamples::Writer::append(std::span<const std::int16_t> pSamples)
{
    while (!pSamples.empty()) {
        // Blocks fill across calls, so how the samples are divided between appends does not change
        // the result.
        const std::size_t taken = std::min(pSamples.size(), BLOCK - mBlock.size());
        mBlock.insert(mBlock.end(), pSamples.begin(), pSamples.begin() + static_cast<std::ptrdiff_t>(taken));
        pSamples = pSamples.subspan(taken);
        if (mBlock.size() == BLOCK) {
            packBlock();
        }
    }
}

PackedSamples PackedSamples::Writer::finish()
{
    // Only this last block may be short: the Reader expects a header at each multiple of BLOCK.
    if (!mBlock.empty()) {
        packBlock();
    }
    PackedSamples packed;
    // Cuts off the spare room packBlock() made, rounding up to whole words: 65 bits keep two.
    mWords.resize((mBit + 63) / 64);
    mWords.shrink_to_fit();
    packed.mWords = std::move(mWords);
    packed.mCount = mCount;
    *this = Writer();
    return packed;
}

// Room is made for the whole block first: put() only writes.
void PackedSamples::Writer::put(std::uint32_t pValue, int pCount)
{
    if (pCount == 0) {
        return;
    }
    const std::uint64_t value = pValue & ((std::uint64_t{1} << pCount) - 1);
    const std::size_t word = mBit / 64;
    const int room = 64 - static_cast<int>(mBit % 64);
    // Bits fill each word from the top. With 10 bits to write and room for 4, the upper 4 end this
    // word and the lower 6 begin the next.
    if (pCount <= room) {
        mWords[word] |= value << (room - pCount);
    } else {
        mWords[word] |= value >> (pCount - room);
        mWords[word + 1] |= value << (64 - (pCount - room));
    }
    mBit += static_cast<std::size_t>(pCount);
}

void PackedSamples::Writer::packBlock()
{
    const std::size_t count = mBlock.size();
    std::array<std::array<std::uint32_t, BLOCK>, ORDERS> residuals;
    std::array<std::uint64_t, ORDERS> sums{};
    // What a polynomial of order k misses is the sample's k-th difference.
    const auto& h = mHistory;
    std::array<std::int32_t, ORDERS> last = {h[0], h[0] - h[1], h[0] - 2 * h[1] + h[2],
                                             h[0] - 3 * h[1] + 3 * h[2] - h[3], 0};
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t difference = mBlock[i];
        // Each pass turns the difference into that of the next order: after 10, the sample 13
        // leaves 13 for order 0 and 3 for order 1.
        for (std::size_t order = 0; order < ORDERS; ++order) {
            const std::uint32_t u = folded(difference);
            residuals[order][i] = u;
            sums[order] += u;
            const std::int32_t before = last[order];
            last[order] = difference;
            difference -= before;
        }
    }
    // Done only now, because the starting differences above come from the previous block's
    // samples.
    for (std::size_t i = count >= 4 ? count - 4 : 0; i < count; ++i) {
        remember(mHistory, mBlock[i]);
    }
    const auto order = static_cast<std::size_t>(std::ranges::min_element(sums) - sums.begin());
    const auto& chosen = residuals[order];
    // The Rice parameter near log2 of the mean, the cheaper of two.
    const int guess = std::bit_width(sums[order] / count);
    int rice = 0;
    std::uint64_t cheapest = UINT64_MAX;
    for (int k = std::max(0, guess - 1); k <= std::min(MAX_RICE, guess); ++k) {
        // Each code takes its high part in zeros, a one, and k low bits, so this is the exact size
        // in bits.
        std::uint64_t cost = count * static_cast<std::uint64_t>(k + 1);
        for (std::size_t i = 0; i < count; ++i) {
            cost += chosen[i] >> k;
        }
        if (cost < cheapest) {
            cheapest = cost;
            rice = k;
        }
    }
    // New words must be zero, since put() only ORs bits in and long zero runs are merely skipped.
    // The extra word covers a write that crosses a boundary.
    mWords.resize((mBit + cheapest + ORDER_BITS + RICE_BITS + 64) / 64 + 1, 0);
    put(static_cast<std::uint32_t>(order), ORDER_BITS);
    put(static_cast<std::uint32_t>(rice), RICE_BITS);
    const std::uint32_t marker = std::uint32_t{1} << rice;
    for (std::size_t i = 0; i < count; ++i) {
        // As many zeros as the high part, a one, then the low bits.
        const std::uint32_t high = chosen[i] >> rice;
        const std::uint32_t low = chosen[i] & (marker - 1);
        // With rice 3, the value 21 has high 2 and low 5 and is written as 001101. A code of over
        // 32 bits is too wide for put(), so its zeros are stepped over instead.
        if (high + 1 + static_cast<std::uint32_t>(rice) <= 32) {
            put(marker | low, static_cast<int>(high) + 1 + rice);
        } else {
            mBit += high;
            put(marker | low, rice + 1);
        }
    }
    mCount += count;
    mBlock.clear();
}

std::vector<std::int16_t> PackedSamples::unpacked() const
{
    std::vector<std::int16_t> samples(mCount);
    Reader(*this).read(samples);
    return samples;
}

std::uint32_t PackedSamples::Reader::bits(int pCount)
{
    // A shift by 64 would be undefined, so zero bits are answered here.
    if (pCount == 0) {
        return 0;
    }
    const std::vector<std::uint64_t>& words = mPacked->mWords;
    const std::size_t word = mBit / 64;
    const int used = static_cast<int>(mBit % 64);
    std::uint64_t value = (words[word] << used) >> (64 - pCount);
    if (used + pCount > 64) {
        value |= words[word + 1] >> (128 - used - pCount);
    }
    mBit += static_cast<std::size_t>(pCount);
    return static_cast<std::uint32_t>(value);
}

// Counts zeros up to the next one and steps past it. A word with nothing but zeros left adds them
// to the count, and the search goes on in the next.
std::uint32_t PackedSamples::Reader::unary()
{
    const std::vector<std::uint64_t>& words = mPacked->mWords;
    std::uint32_t zeros = 0;
    for (;;) {
        const int used = static_cast<int>(mBit % 64);
        const std::uint64_t rest = words[mBit / 64] << used;
        if (rest != 0) {
            const int run = std::countl_zero(rest);
            mBit += static_cast<std::size_t>(run) + 1;
            return zeros + static_cast<std::uint32_t>(run);
        }
        zeros += static_cast<std::uint32_t>(64 - used);
        mBit += static_cast<std::size_t>(64 - used);
    }
}

std::size_t PackedSamples::Reader::read(std::span<std::int16_t> pOut)
{
    // Returns fewer than asked near the end and 0 once all is read, which ends a caller's loop.
    const std::size_t count = std::min(pOut.size(), mPacked->mCount - mAt);
    for (std::size_t i = 0; i < count; ++i, ++mAt) {
        // Order, parameter and history stay in the Reader, so a read may stop in mid-block and the
        // next one carries on from there.
        if (mAt % BLOCK == 0) {
            mOrder = static_cast<int>(bits(ORDER_BITS));
            mRice = static_cast<int>(bits(RICE_BITS));
        }
        const std::uint32_t high = unary();
        const std::uint32_t folded = (high << mRice) | bits(mRice);
        const std::int32_t sample = predicted(mOrder, mHistory) + unfolded(folded);
        remember(mHistory, sample);
        pOut[i] = static_cast<std::int16_t>(sample);
    }
    return count;
}

}  // namespace engine
