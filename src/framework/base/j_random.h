// The random source, in the manner of Java's Random. Replays and seeded runs depend on its exact sequences.
#pragma once

#include <array>
#include <cstdint>

namespace brix {

class JRandom {
public:
    // Knuth's subtractive generator; its values lie in [0, 2^31 - 1).
    class Subtractive {
    public:
        Subtractive();
        explicit Subtractive(int seed, int secondIndex = 21);
        int Next();
        // A value in [0, bound), by scaling.
        int Next(int bound);

    private:
        std::array<int, 56> state_{};
        int _inext = 0;
        int _inextp;
    };

    class Random2018 : public Subtractive {
    public:
        Random2018();
        explicit Random2018(int seed) : Subtractive(seed, 31) {}
    };

    // Marsaglia's generator; about half of its values are negative.
    class Xorshift128 {
    public:
        Xorshift128();
        explicit Xorshift128(int seed) { SetSeed(seed); }
        void SetSeed(int seed);
        void SetSeed(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w);
        int Next();

    private:
        std::uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
    };

    enum class Logics { Default = 0, Random2018 = 1, Xorshift128 = 2 };

    // Which of its three generators every JRandom answers from.
    static inline Logics Logic = Logics::Default;
    // Replaces every seed by 0, so that recorded input replays with the same numbers.
    static inline bool fix_ = false;

    JRandom();
    explicit JRandom(std::int64_t seed);
    void SetSeed(std::int64_t seed) { *this = JRandom(seed); }

    int NextInt();
    // The remainder of NextInt() by `n`; a zero `n` gives the whole value.
    int NextInt(int n);
    std::int64_t NextLong() { return NextInt(); }

private:
    Subtractive random_;
    Random2018 random2018_;
    Xorshift128 randomXor_;
};

}  // namespace brix
