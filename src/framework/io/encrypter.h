// Scrambles byte arrays in place with a repeating XOR key. One shared key serves whoever brings none.
#pragma once

#include <cstdint>
#include <span>

#include "framework/base/array.h"

namespace brix::Encrypter {

// The key made of a table of integers, each lowest byte first.
Bytes MakeKey(std::span<const std::int32_t> table);

// Also empties the stack of pushed keys.
void SetEncryptionKey(const Bytes& key);
void PushEncryptionKey(const Bytes& key);
void PopEncryptionKey();
// The shared key as it is now.
Bytes GetEncryptionKey();
// Remembers the shared key for RestoreKey.
void BackupKey();
void RestoreKey();

void Encode(const Bytes& src);
void Encode(const Bytes& src, const Bytes& key);
inline void Decode(const Bytes& src) {
    Encode(src);
}
inline void Decode(const Bytes& src, const Bytes& key) {
    Encode(src, key);
}

}  // namespace brix::Encrypter
