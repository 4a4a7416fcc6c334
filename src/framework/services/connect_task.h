// A request that may wait: it stays in the service's saved queue until it has been sent or has run out of attempts.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/serializable.h"

namespace brix {

struct ConnectTask final : ISerializable {
    static constexpr int NO_LIMIT = -1;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;
    bool MayRetry(std::int64_t now) const;
    // The same request, queued at the same time, whatever its attempts.
    bool IsSameRequest(const ConnectTask& other) const;

    SecureString url_;
    Bytes send_;
    std::int64_t time_ = 0;  // when it was queued, by the trusted clock
    int count_ = 0;
    int dayMax_ = NO_LIMIT;
    int countMax_ = NO_LIMIT;
};

}  // namespace brix
