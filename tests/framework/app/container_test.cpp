// One program carrying a second game: switching to it and back, its keys, and the fields that start it afresh.
#include "framework/app/application_manager.h"

#include <gmock/gmock.h>

#include "framework/app/application_host.h"
#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "framework/reflection/type_builder.h"
#include "support/headless_engine.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

struct Plugin : IContainerPlugin {
    explicit Plugin(std::uint8_t key) : key_(key) {}
    std::optional<PlayData> GetGamePlayData(const Array<String>& /*keys*/) override { return {}; }
    SecureByteArray GetEncryptionKey() override { return Bytes(4, key_); }
    std::uint8_t key_;
};

// Registers a game under `name` that runs the same application class as the root. The factories
// are called later, so the key is captured by value.
void RegisterGuest(const String& name, std::uint8_t key) {
    ApplicationManager::RegisterAssembly({.name = name,
                                          .createMain = [] { return std::make_unique<TestApplication>(); },
                                          .createContainerPlugin = [key] { return std::make_unique<Plugin>(key); }});
}

TEST(Container, BootsAnotherGameInItsOwnFolderAndReturns) {
    int created = 0;
    TestApplication::onCreate = [&] { ++created; };
    // The hook is static and refers to the local counter, so it has to be cleared before the
    // counter goes away.
    const ScopeExit forget([] { TestApplication::onCreate = nullptr; });
    HeadlessEngine engine;
    ApplicationHost host([] { return std::make_unique<TestApplication>(); });
    engine->Start(host);
    engine->RunFrame();
    RegisterGuest("Guest", 1);

    // From the root this switches nothing, but the argument is still stored and BackToRoot is
    // added to the flags.
    ApplicationManager::Boot(nullptr, 3, BootFlags::Default);
    engine->RunFrame();
    EXPECT_TRUE(ApplicationManager::IsRootApplication()) << "there is no game to return from";
    EXPECT_EQ(ApplicationManager::BootFlag(), BootFlags::Default | BootFlags::BackToRoot);
    EXPECT_EQ(ApplicationManager::BootArg(), 3);

    // An unknown name fails at the call itself, without waiting for a frame, and leaves the root
    // running.
    EXPECT_THROW(ApplicationManager::Boot("Absent", BootFlags::Default), Exception);
    EXPECT_TRUE(ApplicationManager::IsRootApplication());

    ApplicationManager::Boot("Guest", 7, BootFlags::Default | BootFlags::AdMob);
    EXPECT_TRUE(ApplicationManager::IsRootApplication()) << "the switch waits for the next frame";
    engine->RunFrame();
    EXPECT_EQ(ApplicationManager::currentAssemblyName(), "Guest");
    EXPECT_EQ(Config::ROOT_FOLDER, "Guest/");
    EXPECT_TRUE(Config::ADMOB_ENABLE);
    // One creation for the root and one for the guest, so the earlier boot that stayed at the root
    // made no new application.
    EXPECT_EQ(created, 2);
    // The callback runs with the root's folder in place, and the guest's folder is back once the
    // call returns.
    EXPECT_TRUE(ApplicationManager::InvokeRootPlugin<bool>([](IRootPlugin*) { return Config::ROOT_FOLDER == ""; }));
    EXPECT_EQ(Config::ROOT_FOLDER, "Guest/");

    ApplicationManager::Boot("", BootFlags::Default);
    engine->RunFrame();
    EXPECT_TRUE(ApplicationManager::IsRootApplication());
    EXPECT_EQ(ApplicationManager::currentAssemblyName(), ApplicationManager::ROOT_ASSEMBLY);
    EXPECT_EQ(Config::ROOT_FOLDER, "");
    engine->Stop();
}

TEST(Container, KeepsTheFirstKeyOfAGameAndEntersItsFolder) {
    HeadlessEngine engine;
    RegisterGuest("Keyed", 5);
    RegisterGuest(ApplicationManager::ROOT_ASSEMBLY, 6);
    // Given no key, this takes the one from the game's plugin, four bytes of 5. The first key
    // stays: the next call offers 9 for the same game and is ignored, as is the one with a blank
    // name, so a search for 9 finds nothing.
    ApplicationManager::RegisterEncryptionKey("Keyed");
    ApplicationManager::RegisterEncryptionKey("Keyed", Bytes(4, 9));
    ApplicationManager::RegisterEncryptionKey("  ", Bytes(4, 9));
    EXPECT_TRUE(ApplicationManager::GetEncryptionKey("Keyed").Get().SameElements(Bytes(4, 5)));
    EXPECT_EQ(ApplicationManager::SearchKeyAssembly(Bytes(4, 5)), "Keyed");
    EXPECT_TRUE(ApplicationManager::SearchKeyAssembly(Bytes(4, 9)).IsNull());

    for (const auto& [game, folder] :
         {std::pair<String, String>{"Keyed", "Keyed/"}, {ApplicationManager::ROOT_ASSEMBLY, ""}}) {
        // A folder that belongs to neither game, so that both the change and the return to it can
        // be seen.
        Config::ROOT_FOLDER = "Host/";
        ASSERT_TRUE(ApplicationManager::BeginContainerPlugin(game));
        EXPECT_EQ(Config::ROOT_FOLDER, folder);
        // Every successful begin is paired with this call, which restores the folder. The failed
        // begin below has changed nothing and needs no such call.
        ApplicationManager::EndAssemblyCall();
        EXPECT_EQ(Config::ROOT_FOLDER, "Host/");
    }
    EXPECT_FALSE(ApplicationManager::BeginContainerPlugin("Absent"));
    EXPECT_EQ(Config::ROOT_FOLDER, "Host/");
}

// Three kinds of static field to restore: a flat array, a plain number and an array that holds
// another array.
struct Scores {
    static inline Array<int> best = Array<int>{1, 2};
    static inline int plays = 0;
    static inline Array<Array<int>> rounds = Array<Array<int>>{Array<int>{3}};
};

TEST(Container, StartsAGameWithTheStaticFieldsItFirstHad) {
    // The fields have to be registered by name before the backup is taken. They are registered
    // under the root, and the calls with nullptr below act on them.
    TypeBuilder<Scores>(ApplicationManager::ROOT_ASSEMBLY, "Game.Scores")
        .Field("best", &Scores::best)
        .Field("plays", &Scores::plays)
        .Field("rounds", &Scores::rounds);
    EXPECT_FALSE(ApplicationManager::CheckBackupedStaticFields(nullptr));
    ApplicationManager::BackupStaticFields(nullptr);
    EXPECT_TRUE(ApplicationManager::CheckBackupedStaticFields(nullptr));
    Scores::best[0] = 9;
    Scores::plays = 4;

    ApplicationManager::RestoreStaticFields(nullptr);
    EXPECT_EQ(Scores::plays, 0);
    EXPECT_TRUE(Scores::best.SameElements({1, 2}));
    // Changes the arrays that the first restore put in place. Had it handed out the backup's own
    // arrays, the second restore would bring back 8 in both.
    Scores::best[1] = 8;
    Scores::rounds[0][0] = 8;
    ApplicationManager::RestoreStaticFields(nullptr);
    EXPECT_EQ(Scores::best[1], 2) << "the backup has an array of its own";
    EXPECT_EQ(Scores::rounds[0][0], 3) << "and of every array inside it";

    EXPECT_TRUE(HasFlag(BootFlags::Default | BootFlags::AdMob, BootFlags::AdMob));
    // Every bit of the second argument has to be present: Default alone lacks the AdMob bit, so
    // the combination is not found.
    EXPECT_FALSE(HasFlag(BootFlags::Default, BootFlags::Default | BootFlags::AdMob));
}

}  // namespace
}  // namespace brix::test
