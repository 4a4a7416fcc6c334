/*
 * Derives a damaged copy from its index alone: the index seeds a generator, which picks one to
 * four damages, each applied to what the last one left. The order of the draws decides the result,
 * so adding or moving one changes the copies that an index stands for.
 */
#include "support/mutations.h"

#include <algorithm>
#include <random>

namespace brix::test {
namespace {

// Values that lengths, counts and offsets trip over, as big-endian ints, shorts and bytes.
constexpr std::uint32_t kEdgeInts[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x00FFFFFF, 0x00010000, 0x40000000};
constexpr std::uint16_t kEdgeShorts[] = {0x7FFF, 0x8000, 0xFFFF, 0x0100};
constexpr std::uint8_t kEdgeBytes[] = {0x00, 0xFF, 0x7F, 0x80, 0x01};

template <typename T, std::size_t N>
T Pick(std::mt19937& random, const T (&values)[N]) {
    return values[random() % N];
}

// Bytes past the end are dropped, so the size stays: 0x0100 put at the last byte writes only 0x01.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

void Damage(std::vector<std::uint8_t>& bytes, std::mt19937& random) {
    if (bytes.empty()) return bytes.push_back(Pick(random, kEdgeBytes));
    const std::size_t at = random() % bytes.size();
    // Keeps at + span inside the buffer: with 10 bytes and at 7, span is 1 to 3.
    const std::size_t span = 1 + random() % std::min<std::size_t>(bytes.size() - at, 16);
    switch (random() % 7) {
        case 0: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        case 1: bytes[at] = Pick(random, kEdgeBytes); break;
        case 2: PutBigEndian(bytes, at, Pick(random, kEdgeShorts), 2); break;
        case 3: PutBigEndian(bytes, at, Pick(random, kEdgeInts), 4); break;
        // Empties the buffer when at is 0; a further Damage then adds one edge byte.
        case 4: bytes.resize(at); break;
        case 5: bytes.erase(bytes.begin() + at, bytes.begin() + at + span); break;
        default: {
            // Copied first, since insert must not be given a range of the same vector.
            const std::vector<std::uint8_t> copy(bytes.begin() + at, bytes.begin() + at + span);
            bytes.insert(bytes.begin() + random() % bytes.size(), copy.begin(), copy.end());
        }
    }
}

}  // namespace

std::vector<std::uint8_t> Mutation(std::span<const std::uint8_t> sound, int index) {
    std::mt19937 random(static_cast<std::uint32_t>(index) * 2654435761u + 1);
    std::vector<std::uint8_t> bytes(sound.begin(), sound.end());
    for (int damages = 1 + static_cast<int>(random() % 4); damages > 0; --damages) Damage(bytes, random);
    return bytes;
}

}  // namespace brix::test
