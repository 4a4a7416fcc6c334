// A headless engine with an empty data folder and an asset folder that the test fills.
#pragma once

#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "support/bytes.h"
#include "support/headless_engine.h"

namespace brix::test {

class IoTest : public testing::Test {
protected:
    IoTest() { Config::ENGINE_EDITOR = Config::DEBUG = false; }

    void Package(const std::string& name, const Bytes& data) {
        engine::files::Write(assets_ / ("Data/" + name), data.Span());
    }
    static std::string Saved(const std::string& name) { return engine::DataFolder() + "/" + name; }

    TempFolder assets_;
    HeadlessEngine engine_{{.assetFolder = assets_.Path()}};
};

}  // namespace brix::test
