// A fuzz target reads one input as the game would read the same bytes from outside. libFuzzer calls it with inputs of
// its own; the replay, which the usual build links in its place, calls it with each committed case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace brix::fuzz {

// Well-formed inputs for the seed corpus, which the replay writes with --write-seeds.
std::vector<Bytes> Seeds();

inline Bytes BytesOf(const std::uint8_t* data, std::size_t size) {
    return Bytes::From(std::vector<std::uint8_t>(data, data + size));
}

// A reader may refuse its input with an exception, or report one as ignored: neither is a finding. A crash, a hang,
// a sanitizer's report or an allocation beyond the fuzzer's limit is.
template <typename Read>
int Refusing(Read read) {
    static const bool quiet = [] {
        SetIgnoredExceptionSink([](const std::exception&) {});
        return true;
    }();
    (void)quiet;
    try {
        read();
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace brix::fuzz
