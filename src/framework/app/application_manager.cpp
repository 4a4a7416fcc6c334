/*
 * Keeps one process-wide state: the registered games, the one in force, the boot values, the
 * record keys and the saved static fields. Boot checks that a game can be made and hands the host
 * a change, whose steps run later, inside the host's update. Work on another game's records goes
 * through RunInGame, which pairs BeginContainerPlugin with EndAssemblyCall so that folder and key
 * are swapped in and put back. Static fields are copied out and in through the type registry,
 * under the assembly's name.
 */
#include "framework/app/application_manager.h"

#include <algorithm>
#include <map>

#include "framework/app/application_host.h"
#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "framework/base/streams.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

using Assembly = ApplicationManager::Assembly;
using TypeData = std::map<String, std::any>;      // By field name.
using AssemblyData = std::map<String, TypeData>;  // By type name.

struct Container {
    std::map<String, Assembly> assemblies_;
    // Set by the first switch and not cleared again: a nameless Boot before it leaves the running
    // root alone, and one after it starts the root afresh.
    bool hasLeftRoot_ = false;
    // Points into assemblies_. Map nodes do not move, and registering a name again assigns to the
    // same node, so the pointer stays valid.
    const Assembly* currentAssembly_ = nullptr;
    int bootArg_ = 0;
    BootFlags bootFlag_ = BootFlags::None;
    std::unique_ptr<IRootPlugin> rootPlugin_;
    // A single slot, filled by BeginContainerPlugin and read by EndAssemblyCall. A second Begin
    // before the End would overwrite it, so the pairs must not be nested.
    String rootFolderBackup_ = "";
    // In order of registration, which is also the order in which ReadWithAnyKey tries the keys and
    // SearchKeyAssembly looks for an owner.
    std::vector<std::pair<String, SecureByteArray>> encryptionKeyTable_;
    std::map<String, AssemblyData> assemblyTable_;
};

// Built on first use, so a game may register from a static initialiser in another source file,
// whatever order those run in.
Container& State() {
    static Container container;
    return container;
}

bool IsBlank(const String& name) {
    return name.IsNull() || name.Trim().IsEmpty();
}

String NameOf(const Assembly* assembly) {
    return assembly ? assembly->name : ApplicationManager::ROOT_ASSEMBLY;
}

const Assembly* FindAssembly(const String& name) {
    const auto found = State().assemblies_.find(name);
    return found == State().assemblies_.end() ? nullptr : &found->second;
}

// A game "puzzle" gives "puzzle/"; a blank name and the root's own give the empty string, which is
// the root folder.
String FolderOf(const String& name) {
    return IsBlank(name) || name == ApplicationManager::ROOT_ASSEMBLY ? String::Empty() : name + "/";
}

void EnterFolder(const String& folder) {
    Config::ROOT_FOLDER = folder;
    RecordStore::Setup();
}

// The member pointer picks which maker of the assembly to call. An unknown name, a missing maker
// and a maker that answers null are each logged with their own reason and end in null; an
// exception from the maker passes through to the caller.
template <class Plugin>
std::unique_ptr<Plugin> CreatePlugin(const String& name, std::function<std::unique_ptr<Plugin>()> Assembly::*factory,
                                     const char* caller, const char* interfaceName, const char* kind) {
    const auto fail = [&](const String& reason) {
        Log::Error(Concat("[ApplicationManager.", caller, "] ", reason));
        return nullptr;
    };
    const Assembly* assembly = FindAssembly(name);
    if (!assembly) return fail(Concat("アセンブリ ", name, " の読み込みに失敗しました。"));
    if (!(assembly->*factory)) return fail(Concat(name, " に ", interfaceName, " を実装したクラスが見つかりません。"));
    if (std::unique_ptr<Plugin> plugin = (assembly->*factory)()) return plugin;
    return fail(Concat(name, " の", kind, "メソッドの呼び出しに失敗しました。\r\n", name, " の", kind,
                       "クラスの生成に失敗しました。"));
}

// Does nothing when the game has no container plug-in. The lambda refers to the caller's locals,
// which the callers read straight afterwards, so it must have finished by the time RunOnUiThread
// returns.
void RunInGame(const String& name, const std::function<void(IContainerPlugin&)>& work) {
    MainThread::RunOnUiThread([&] {
        const auto plugin = ApplicationManager::BeginContainerPlugin(name);
        if (!plugin) return;
        // Declared after the plug-in and so destroyed before it: the folder and key are put back,
        // also when the work throws, while the plug-in still exists.
        const ScopeExit leave(&ApplicationManager::EndAssemblyCall);
        work(*plugin);
    });
}

// Inside RunInGame.
Ref<RecordStore> OpenSystemStore(const String& name) {
    return RecordStore::OpenRecordStore(RecordStore::SAVE_STORE, nullptr,
                                        ApplicationManager::GetEncryptionKey(name).Get());
}

// A record may have been written while another game's key was in force.
Bytes ReadWithAnyKey(const String& name, int id) {
    try {
        return OpenSystemStore(name)->ReadRecord(id);
    } catch (const IllegalFileException&) {
        // Reached only for a record that the game's own key cannot read; other errors go straight
        // out. The first registered key that succeeds wins, and a failed attempt is reported and
        // passed over.
        for (const auto& [owner, key] : State().encryptionKeyTable_) {
            try {
                Bytes data = RecordStore::OpenRecordStore(RecordStore::SAVE_STORE, nullptr, key.Get())->ReadRecord(id);
                Log::Info(Concat("[ApplicationManager.ReadSystemRecord] ", name, "「", owner,
                                 "」の暗号化キーが適用されていました。"));
                return data;
            } catch (const std::exception& e) {
                ReportIgnored(e);
            }
        }
        // The inner handlers have ended by now, so this rethrows the first failure, from the
        // game's own key, and not that of the last key tried.
        throw;
    }
}

std::vector<Bytes> ParseRecords(const Bytes& data) {
    ByteArrayInputStream in(data);
    const int count = StreamUtil::ReadInt(in);
    // Checked before the vector is sized, so a damaged count cannot ask for a huge or negative
    // number of records. Zero is valid and gives an empty list.
    if (count < 0 || count > RecordStore::RECORDS_PER_STORE)
        throw IllegalFileException(Concat("a record count of ", count));
    std::vector<Bytes> records(count);
    for (Bytes& record : records) {
        record = StreamUtil::Read(in, true);
        if (record.IsNull()) throw IllegalFileException("a record without data");
    }
    return records;
}

void ForEachStaticField(const String& assembly,
                        const std::function<void(const String& type, const FieldInfo&)>& visit) {
    for (const TypeInfo* type : TypeRegistry::GetTypes(assembly)) {
        for (const FieldInfo& field : type->fields) {
            // Inside the loop, so a field that cannot be read, copied or set is reported and the
            // remaining ones still get their turn.
            try {
                if (field.isStatic) visit(type->fullName, field);
            } catch (const std::exception& e) {
                ReportIgnored(e);
            }
        }
    }
}

// A null game is the root.
void SwitchTo(ApplicationHost& host, const Assembly* game, BootFlags flags) {
    // Runs between two applications, when the old one no longer uses its resources. Until then
    // Current() still names the old game, also during its HandleQuit.
    const auto afterEnd = [game] {
        Offscreen::DisposeAll();
        ApplicationManager::ReleaseAllResource();
        State().currentAssembly_ = game;
        EnterFolder(game ? game->name + "/" : String::Empty());
        AssetReader::ClearFileList();
    };
    const auto beforeStart = [game, flags] {
        // Runs after the new game's HandleCreate and so overrides a value set there. Flags of 5
        // (Default and AdMob) turn it on, since 5 | 4 is 5; flags of 1 turn it off, since 1 | 4 is
        // 5. A return to the root leaves the setting as it is.
        if (game) Config::ADMOB_ENABLE = HasFlag(flags, BootFlags::AdMob);
    };
    State().hasLeftRoot_ = true;
    host.Replace({afterEnd, game ? game->createMain : host.GetRoot(), beforeStart});
}

}  // namespace

void ApplicationManager::RegisterAssembly(const Assembly& assembly) {
    State().assemblies_[assembly.name] = assembly;
}

void ApplicationManager::Boot(const String& assemblyName, int arg, BootFlags bootFlags) {
    MainThread::RunOnUiThread([&] {
        ApplicationHost* host = ApplicationHost::GetCurrent();
        if (!host) throw Exception("「main」または「Main」という名前のオブジェクトが見つかりません。");
        const bool toRoot = assemblyName.IsNullOrEmpty();
        State().bootArg_ = arg;
        // Readable at once, while the old game runs on until the next update. A nameless call with
        // Default stores 1 | 32 = 33.
        State().bootFlag_ = toRoot ? bootFlags | BootFlags::BackToRoot : bootFlags;
        if (toRoot) {
            if (State().hasLeftRoot_) SwitchTo(*host, nullptr, bootFlags);
            return;
        }
        const Assembly* game = FindAssembly(assemblyName);
        if (!game) throw Exception("「" + assemblyName + "」のDLLが見つかりません。");
        if (!game->createMain) throw Exception("「" + assemblyName + "」の Main クラスが見つかりません。");
        SwitchTo(*host, game, bootFlags);
    });
}

const Assembly* ApplicationManager::Current() {
    return State().currentAssembly_;
}

int ApplicationManager::BootArg() {
    return State().bootArg_;
}

BootFlags ApplicationManager::BootFlag() {
    return State().bootFlag_;
}

void ApplicationManager::ResetBootFlag() {
    State().bootFlag_ = BootFlags::Default;
}

void ApplicationManager::ReleaseAllResource() {
    SoundPlayer::GetInstance().StopAll();
    // Both lists are gathered before anything is disposed of, so a disposal cannot disturb the
    // walk, and the references keep each item alive until its turn. Items go in the reverse of the
    // order in which they were listed.
    const std::vector<Ref<ResourceManager>> packages = ResourceManager::All();
    std::for_each(packages.rbegin(), packages.rend(), [](const auto& package) { package->Dispose(); });
    std::vector<Ref<Image>> images;
    Image::All([&](const Image& image) { images.push_back(RefOf(const_cast<Image*>(&image))); });
    std::for_each(images.rbegin(), images.rend(), [](const auto& image) { image->Dispose(); });
}

std::optional<IContainerPlugin::PlayData> ApplicationManager::GetGamePlayData(const String& assemblyName,
                                                                              const Array<String>& args) {
    std::optional<IContainerPlugin::PlayData> data;
    RunInGame(assemblyName, [&](IContainerPlugin& plugin) { data = plugin.GetGamePlayData(args); });
    return data;
}

Bytes ApplicationManager::ReadSystemRecord(const String& assemblyName) {
    Bytes block;
    RunInGame(assemblyName, [&](IContainerPlugin& /*plugin*/) {
        ByteArrayOutputStream out;
        const int count = OpenSystemStore(assemblyName)->GetNumRecords();
        StreamUtil::WriteInt(out, count);
        // Ids run from 0 to count - 1, so two records give the number 2, then record 0, then
        // record 1. The last argument must match the one ParseRecords reads with. A record that no
        // key opens throws, and no block is returned.
        for (int id = 0; id < count; ++id) StreamUtil::Write(out, ReadWithAnyKey(assemblyName, id), true);
        block = out.ToByteArray();
    });
    return block;
}

void ApplicationManager::WriteSystemRecord(const String& assemblyName, const Bytes& data) {
    RunInGame(assemblyName, [&](IContainerPlugin& /*plugin*/) {
        const Ref<RecordStore> store = OpenSystemStore(assemblyName);
        // A record's position in the block becomes its id. The whole block is parsed before the
        // first pass of the loop; stored records beyond its count are left alone.
        for (int id = 0; const Bytes& record : ParseRecords(data)) store->WriteRecord(id++, record);
    });
}

void ApplicationManager::RunInRootFolder(const std::function<void()>& work) {
    MainThread::RunOnUiThread([&] {
        Encrypter::BackupKey();
        // The folder is captured here, before it changes, and held by the guard itself, so
        // rootFolderBackup_ is not touched.
        const ScopeExit leave([folder = Config::ROOT_FOLDER] {
            EnterFolder(folder);
            Encrypter::RestoreKey();
        });
        EnterFolder("");
        work();
    });
}

std::unique_ptr<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& assemblyName) {
    return CreatePlugin(assemblyName, &Assembly::createContainerPlugin, "GetContainerPlugin", "IContainerPlugin",
                        "コンテナプラグイン");
}

IRootPlugin* ApplicationManager::GetRootPlugin() {
    std::unique_ptr<IRootPlugin>& plugin = State().rootPlugin_;
    // Made once and then shared; the state owns it, so callers must not delete it. A failure is
    // not remembered, and the next call tries again.
    if (!plugin)
        plugin = CreatePlugin(ROOT_ASSEMBLY, &Assembly::createRootPlugin, "GetRootPlugin", "IRootPlugin",
                              "ルートプラグイン");
    return plugin.get();
}

std::unique_ptr<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& assemblyName) {
    std::unique_ptr<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
    // Nothing has been changed yet, so a null answer needs no EndAssemblyCall.
    if (!plugin) return nullptr;
    State().rootFolderBackup_ = Config::ROOT_FOLDER;
    Encrypter::BackupKey();
    try {
        EnterFolder(FolderOf(assemblyName));
        const SecureByteArray key = GetEncryptionKey(assemblyName);
        // A registered key takes precedence over the one the plug-in would give.
        Encrypter::SetEncryptionKey(key.IsNull() ? plugin->GetEncryptionKey() : key);
    } catch (const std::exception&) {
        // The caller gets no plug-in and so will not end the call itself; folder and key have to
        // be put back here.
        EndAssemblyCall();
        throw;
    }
    return plugin;
}

void ApplicationManager::EndAssemblyCall() {
    EnterFolder(State().rootFolderBackup_);
    Encrypter::RestoreKey();
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
    // Tested first to spare building a plug-in for a game whose key is known.
    if (IsBlank(assemblyName) || !GetEncryptionKey(assemblyName).IsNull()) return;
    const auto plugin = GetContainerPlugin(assemblyName);
    if (!plugin) return;
    // A game may make its key the shared one as it builds it.
    Encrypter::BackupKey();
    const ScopeExit restore(&Encrypter::RestoreKey);
    RegisterEncryptionKey(assemblyName, plugin->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName, const SecureByteArray& key) {
    // Null keys are refused, so a null from GetEncryptionKey means that none is registered, and a
    // later call can still supply one.
    if (IsBlank(assemblyName) || key.IsNull() || !GetEncryptionKey(assemblyName).IsNull()) return;
    State().encryptionKeyTable_.emplace_back(assemblyName, key);
}

SecureByteArray ApplicationManager::GetEncryptionKey(const String& assemblyName) {
    for (const auto& [name, key] : State().encryptionKeyTable_) {
        if (name == assemblyName) return key;
    }
    return nullptr;
}

String ApplicationManager::SearchKeyAssembly(const SecureByteArray& key) {
    for (const auto& [name, registered] : State().encryptionKeyTable_) {
        // Compares the bytes. Where two games have equal keys, the one registered first is named.
        if (registered.Get().SameElements(key.Get())) return name;
    }
    return nullptr;
}

bool ApplicationManager::CheckBackupedStaticFields(const Assembly* assembly) {
    return State().assemblyTable_.contains(NameOf(assembly));
}

void ApplicationManager::BackupStaticFields(const Assembly* assembly) {
    // Creates the entry even for a game without static fields, so CheckBackupedStaticFields
    // answers true from here on.
    AssemblyData& backup = State().assemblyTable_[NameOf(assembly)];
    backup.clear();
    ForEachStaticField(NameOf(assembly), [&](const String& type, const FieldInfo& field) {
        backup[type].emplace(field.name, CopyValue(field, field.get(nullptr)));
    });
}

void ApplicationManager::RestoreStaticFields(const Assembly* assembly) {
    if (!CheckBackupedStaticFields(assembly)) return;
    AssemblyData& backup = State().assemblyTable_[NameOf(assembly)];
    ForEachStaticField(NameOf(assembly), [&](const String& type, const FieldInfo& field) {
        // Copied once more, so the backup serves any number of restores: with {1, 2} saved, a game
        // that changes its restored array to {9, 2} leaves the saved one intact. A field missing
        // from the backup keeps its present value.
        if (backup[type].contains(field.name)) field.set(nullptr, CopyValue(field, backup[type][field.name]));
    });
}

std::any ApplicationManager::CopyValue(const FieldInfo& field, const std::any& value) {
    // Without a copier, or when empty, the value is handed back as it is, and a pointer or
    // reference inside it still leads to the same object.
    return field.copy && value.has_value() ? field.copy(value) : value;
}

}  // namespace brix
