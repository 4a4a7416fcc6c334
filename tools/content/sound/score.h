// What the synthesiser plays: instruments, and voices of timed notes.
#pragma once

#include <optional>
#include <vector>

namespace brix::content {

enum class Wave { Pulse, Triangle, Noise };

// Times are in seconds, pitches in semitones (60 is middle C).
struct Instrument {
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double volume = 1;
    double attack = 0.003;
    double decay = 0.2;  // Time constant of the fall from full level to `sustain`.
    double sustain = 0.6;
    double release = 0.04;
    double gate = 0.9;  // Share of a note's length before its release begins.
    double vibrato = 0;
    double drop = 0;  // A note starts this much higher and falls to its pitch: the thump of a drum.
    double lowPass = 8000;
    double highPass = 25;
    std::optional<int> pitch;  // Set for drums, which are played by name.
};

// Start and length count steps.
struct Note {
    Instrument instrument;
    int start = 0;
    int length = 0;
    int pitch = 0;
    int endPitch = 0;
};

struct Voice {
    std::vector<Note> notes;
    int length = 0;
    double volume = 1;
    double echo = 0;  // Level of the first repeat.
};

struct Score {
    double stepSeconds = 0.125;
    bool loop = false;
    double levelDb = 0;  // Relative to the loudness that all sounds share.
    std::vector<Voice> voices;
};

}  // namespace brix::content
