#include "framework/io/encrypter.h"

#include <mutex>
#include <vector>

namespace brix::Encrypter {
namespace {

struct Keys {
    // Leaves data as it is until a real key is set.
    Bytes key = Bytes(1);
    Bytes storedKey;
    std::vector<Bytes> keyStack;
    std::mutex mutex;
};

Keys& SharedKeys() {
    static Keys keys;
    return keys;
}

template <class Action>
auto WithKeys(Action action) {
    Keys& keys = SharedKeys();
    const std::lock_guard lock(keys.mutex);
    return action(keys);
}

}  // namespace

Bytes MakeKey(std::span<const std::int32_t> table) {
    Bytes key(static_cast<int>(table.size_bytes()));
    for (int i = 0; i < key.Length(); ++i) key[i] = static_cast<std::uint8_t>(table[i / 4] >> (8 * (i % 4)));
    return key;
}

void SetEncryptionKey(const Bytes& key) {
    WithKeys([&](Keys& keys) {
        keys.key = key;
        keys.keyStack.clear();
    });
}

void PushEncryptionKey(const Bytes& key) {
    WithKeys([&](Keys& keys) { keys.keyStack.push_back(std::exchange(keys.key, key)); });
}

void PopEncryptionKey() {
    WithKeys([](Keys& keys) {
        if (keys.keyStack.empty()) return;
        keys.key = keys.keyStack.back();
        keys.keyStack.pop_back();
    });
}

Bytes GetEncryptionKey() {
    return WithKeys([](const Keys& keys) { return keys.key; });
}

void BackupKey() {
    WithKeys([](Keys& keys) { keys.storedKey = keys.key; });
}

void RestoreKey() {
    WithKeys([](Keys& keys) {
        if (keys.storedKey) keys.key = keys.storedKey;
    });
}

void Encode(const Bytes& src) {
    Encode(src, GetEncryptionKey());
}

void Encode(const Bytes& src, const Bytes& key) {
    int position = 0;
    for (std::uint8_t& byte : src) {
        byte ^= key[position];
        if (++position == key.Length()) position = 0;
    }
}

}  // namespace brix::Encrypter
