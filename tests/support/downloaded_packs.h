// Two language packs that a player downloaded from two places, for the tests of a switch from one to the other.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/string_ex.h"

namespace brix::test {

struct DownloadedPacks {
    String oldPlace = "https://example.invalid/old.csv";
    String newPlace = "https://example.invalid/new.csv";
    Bytes oldPack = StringEx::GetBytes("@language,fr-FR\n\"@title\",\"Ancien\"\n");
    Bytes newPack = StringEx::GetBytes("@language,de-DE\n\"@title\",\"Neu\"\n");
};

}  // namespace brix::test
