// One program can carry several games, each an assembly with a save folder and a record key of its own. This switches
// between them, and lets one look into another's records without starting it. Whatever enters another game's folder
// runs on the main thread, and leaves the folder again on every path.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "framework/app/container_plugin.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/reflection/type_registry.h"

namespace brix {

class IApplication;

// What the root game offers to the games that it hosts; each host derives its own.
class IRootPlugin {
public:
    virtual ~IRootPlugin() = default;
};

enum class BootFlags { None = 0, Default = 1, AdMob = 4, BackToRoot = 32 };

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
    return static_cast<BootFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BootFlags source, BootFlags flag) {
    return (source | flag) == source;
}

class ApplicationManager {
public:
    // A game and the makers of its entry classes, any of which it may lack. Its static fields are those that the type
    // registry knows under the same name.
    struct Assembly {
        String name;
        std::function<std::unique_ptr<IApplication>()> createMain{};
        std::function<std::unique_ptr<IContainerPlugin>()> createContainerPlugin{};
        std::function<std::unique_ptr<IRootPlugin>()> createRootPlugin{};
    };

    static constexpr const char* ROOT_ASSEMBLY = TypeRegistry::GAME_ASSEMBLY;

    static void RegisterAssembly(const Assembly& assembly);

    // --- Switching games ---

    // Without a name, back to the root game. Throws at once if it cannot; the switch comes before the next frame.
    static void Boot(const String& assemblyName, int arg, BootFlags bootFlags);
    static void Boot(const String& assemblyName, BootFlags bootFlags) { Boot(assemblyName, 0, bootFlags); }
    // Null while the root game runs.
    static const Assembly* Current();
    static bool IsRootApplication() { return Current() == nullptr; }
    static String currentAssemblyName() { return Current() ? Current()->name : ROOT_ASSEMBLY; }
    static int BootArg();
    static BootFlags BootFlag();
    static void ResetBootFlag();
    static void ReleaseAllResource();

    // --- Another game's data; nothing when it has no container plug-in ---

    static std::optional<IContainerPlugin::PlayData> GetGamePlayData(const String& assemblyName,
                                                                     const Array<String>& args);
    // A count, then each record with its length. A malformed block is refused before anything is written.
    static Bytes ReadSystemRecord(const String& assemblyName);
    static void WriteSystemRecord(const String& assemblyName, const Bytes& data);

    // Calls func(GetRootPlugin()) inside the root game's folder.
    template <class Result>
    static Result InvokeRootPlugin(const std::function<Result(IRootPlugin*)>& func) {
        if (!func) throw ArgumentException("Value cannot be null: func");
        std::optional<Result> result;
        RunInRootFolder([&] { result = func(GetRootPlugin()); });
        return *result;
    }

    // These log the reason and answer null when there is none.
    static std::unique_ptr<IContainerPlugin> GetContainerPlugin(const String& assemblyName);
    static IRootPlugin* GetRootPlugin();
    // Enters the game's folder with its key. Unless it answers null, EndAssemblyCall must follow.
    static std::unique_ptr<IContainerPlugin> BeginContainerPlugin(const String& assemblyName);
    static void EndAssemblyCall();

    // --- Record keys; the first that is registered for a game stays ---

    static void RegisterEncryptionKey(const String& assemblyName);
    static void RegisterEncryptionKey(const String& assemblyName, const SecureByteArray& key);
    static SecureByteArray GetEncryptionKey(const String& assemblyName);
    static String SearchKeyAssembly(const SecureByteArray& key);

    // --- Static fields, so that a game can start afresh in the same process; null is the root game ---

    static bool CheckBackupedStaticFields(const Assembly* assembly);
    static void BackupStaticFields(const Assembly* assembly);
    static void RestoreStaticFields(const Assembly* assembly);
    // Arrays are copied at every level; objects stay shared.
    static std::any CopyValue(const FieldInfo& field, const std::any& value);

private:
    static void RunInRootFolder(const std::function<void()>& work);
};

}  // namespace brix
