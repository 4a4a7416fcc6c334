// What a machine's screen or moving seat shows at the moment.
#pragma once

namespace brix::game {

inline constexpr int GAMEDISPLAYTYPE_ANIME = 1;
inline constexpr int GAMEDISPLAYTYPE_UPDOWN = 2;
inline constexpr int GAMEDISPLAYTYPE_HAVEOBJ = 4;

enum DisplayAnimeMode { DANIME_OFF, DANIME_STOP, DANIME_UPDATE };

struct GameDisplay {
    int typeFlags = 0;
    int mode = DANIME_OFF;
    int value = 0;  // The screen's step, or the seat's height.

    // How high a moving seat rises over its place.
    static constexpr int SEAT_HIGHEST = 2;

    bool operator==(const GameDisplay&) const = default;
};

}  // namespace brix::game
