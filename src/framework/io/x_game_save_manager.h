// The save containers of a console. No supported platform has them, so every container is absent.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class XGameSaveManager {
public:
    static constexpr const char* DEFAULT_BLOB_NAME = "data";

    static inline int initializeResult = 0;
    static inline std::uint64_t userId = 0;

    static void Initialize() {
        initializeResult = 0;
        userId = 0;
    }
    static void OnResume() { Initialize(); }
    static void OnSuspend() {}
    static void CheckUpdateProviderHandle() {}
    static void CloseGameSaveHandles() {}

    static void Write(const String& /*containerName*/, const Bytes& /*data*/) {}
    static void Write(const String& /*containerName*/, const String& /*name*/, const Bytes& /*data*/) {}
    static void Delete(const String& /*containerName*/, const String& /*name*/ = DEFAULT_BLOB_NAME) {}
    static Bytes Read(const String& /*containerName*/, const String& /*name*/ = DEFAULT_BLOB_NAME) { return nullptr; }
    static bool Exists(const String& /*containerName*/, const String& /*name*/ = DEFAULT_BLOB_NAME) { return false; }
    static int GetSize(const String& /*containerName*/, const String& /*name*/ = DEFAULT_BLOB_NAME) { return -1; }
    static Array<String> GetFiles() { return nullptr; }
};

}  // namespace brix
