// Ogg Vorbis encoding of mono sound.
#pragma once

#include <span>
#include <string>

namespace brix::content {

// The same samples always give the same bytes, and the clip decodes to exactly as many samples.
std::string EncodeOgg(std::span<const float> samples, int sampleRate);

}  // namespace brix::content
