/*
 * Draws ints from one of three generators, picked at each draw by a static switch that every
 * JRandom shares. Each object seeds all three from the same number, and a draw advances only the
 * generator that answers, so after a switch the other goes on from its own position.
 */
#include "framework/base/j_random.h"

#include <cstdlib>
#include <limits>

#include "engine/clock.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"

namespace brix {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kGoldenSeed = 161'803'398;
constexpr int kLag = 55;

int Wrapped(int value) {
    return value < 0 ? value + kModulus : value;
}

int DefaultSeed() {
    return static_cast<int>(engine::Clock::NextSeed());
}

int EffectiveSeed(std::int64_t seed) {
    // Only the low 32 bits count: 5 and 4294967301 give the same sequences.
    return JRandom::fix_ ? 0 : static_cast<int>(seed);
}

}  // namespace

JRandom::Subtractive::Subtractive() : Subtractive(DefaultSeed()) {}

JRandom::Subtractive::Subtractive(int seed, int secondIndex) : _inextp(secondIndex) {
    int previous = kGoldenSeed - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
    int next = 1;
    state_[kLag] = previous;
    for (int i = 1; i < kLag; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on are each filled once; slot 0
        // stays unused.
        int& slot = state_[21 * i % kLag];
        slot = next;
        next = Wrapped(previous - next);
        previous = slot;
    }
    for (int pass = 0; pass < 4; ++pass) {
        // Works in place, so the order matters: slot 1 takes slot 32 before its change, slot 25
        // takes slot 1 after it.
        for (int i = 1; i <= kLag; ++i) state_[i] = Wrapped(state_[i] - state_[1 + (i + 30) % kLag]);
    }
}

int JRandom::Subtractive::Next() {
    _inext = _inext % kLag + 1;
    _inextp = _inextp % kLag + 1;
    const int difference = state_[_inext] - state_[_inextp];
    // The result replaces the slot it came from and feeds later draws. A difference of kModulus is
    // lowered by one, since scaling it would give the bound itself.
    return state_[_inext] = difference == kModulus ? kModulus - 1 : Wrapped(difference);
}

int JRandom::Subtractive::Next(int bound) {
    return static_cast<int>(Next() * (1.0 / kModulus) * CheckSize(bound));
}

JRandom::Random2018::Random2018() : Random2018(DefaultSeed()) {}

JRandom::Xorshift128::Xorshift128() : Xorshift128(DefaultSeed()) {}

void JRandom::Xorshift128::SetSeed(int seed) {
    SetSeed(seed & 0x7FFFFFFF, 362'436'069, 521'288'629, 88'675'123);
}

void JRandom::Xorshift128::SetSeed(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
    // From an all-zero state every draw would be 0.
    if ((x | y | z | w) == 0) throw ArgumentException("A xorshift seed cannot be all zeros.");
    _x = x;
    _y = y;
    _z = z;
    _w = w;
}

int JRandom::Xorshift128::Next() {
    std::uint32_t t = _x ^ (_x << 11);
    t ^= t >> 8;
    _x = _y;
    _y = _z;
    _z = _w;
    _w ^= (_w >> 19) ^ t;
    return static_cast<int>(_w);
}

JRandom::JRandom() : JRandom(engine::Clock::NextSeed()) {}

JRandom::JRandom(std::int64_t seed)
    : random_(EffectiveSeed(seed)), random2018_(EffectiveSeed(seed)), randomXor_(EffectiveSeed(seed)) {}

int JRandom::NextInt() {
    switch (Logic) {
        case Logics::Xorshift128: return randomXor_.Next();
        case Logics::Random2018: return random2018_.Next();
        default: return random_.Next();
    }
}

int JRandom::NextInt(int n) {
    return Mod(NextInt(), n);
}

}  // namespace brix
