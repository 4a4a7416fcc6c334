// One resource package in memory: the pictures, animations and sounds that its list files name,
// by position. Always held as a Ref, since its contents link back to it.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/media/seb.h"

namespace brix {

class Graphics;
class Image;
class InputStream;
class JarInflater;
class SoundBase;

class ResourceManager : public Object {
public:
    static constexpr int RES_IMAGE = 0;
    static constexpr int RES_SEB = 1;
    static constexpr int RES_SOUND = 2;
    static constexpr int RES_FIGURE = 3;
    static constexpr int RES_ACT_TABLE = 4;
    static constexpr int RES_TEXTURE = 5;
    static constexpr int RES_GROUP = 6;
    static constexpr std::array LIST_FILE{"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"};

    static constexpr int SOUND_MLD = 0;
    static constexpr int SOUND_MMF = 1;
    static constexpr int SOUND_SPF = 2;
    static constexpr int SOUND_MIDI = 3;
    static constexpr int SOUND_WAVE = 4;
    static constexpr int SOUND_JET = 5;
    static constexpr int SOUND_OGG = 6;
    static constexpr std::array SOUND_EXT{"mld", "mmf", "spf", "mid", "wav", "jet", "ogg"};

    // A null name keeps the default list file of its kind; an empty one means "no such list".
    explicit ResourceManager(const String& imgList = nullptr, const String& sebList = nullptr,
                             const String& sndList = nullptr, const String& figList = nullptr,
                             const String& actList = nullptr, const String& texList = nullptr,
                             const String& grpList = nullptr);
    ~ResourceManager() override;

    // Bit RES_IMAGE, RES_SEB or RES_SOUND: objects of that kind are named after their file.
    Ref<ResourceManager> SetRecordNameBits(int bits);
    int GetRecordNameBits() const { return recordNameBits_; }
    void SetFolderName(const String& name) { folderName_ = name; }
    const String& GetFolderName() const { return folderName_; }
    void SetLoadFileList(int kind, const std::vector<String>& lines);

    // Loading, from any thread. Loading a loaded package again adds only its "../" entries.
    void Load(const Bytes& archive);
    // From a file that came with the game: what of it cannot be read is a damaged file of the installation.
    void Load(const Bytes& archive, const String& installedFile);
    void Load(const String& folder);
    void Load(int rsId, int rcId);
    void Load(JarInflater& jar);
    // From a resource of the program itself.
    void LoadEmbedded(const String& name);
    void LoadReady(const Bytes& archive);
    void LoadReady(JarInflater& jar);
    void LoadStart(const Bytes& archive);
    void LoadStart(JarInflater& jar);
    void Dispose(bool keepFileList = false);

    int GetProgTotal() const { return loadNum_; }
    int GetProgNow() const { return loadCnt_; }
    int GetProgLevel() const;

    // The custom picture for the id if there is one, else the package's own; null if it has none.
    Ref<Image> GetImage(int texId) const;
    // An empty position is an error that names it.
    const Ref<Seb>& GetSeb(int index) const;

    static Ref<Image> LoadImage(const Bytes& data, int format = -1, int filter = -1);
    static Ref<Image> LoadImage(InputStream& stream, int format = -1, int filter = -1);
    static Ref<Seb> LoadSeb(const Bytes& data);
    static Ref<Seb> LoadSeb(InputStream& stream);
    static Ref<SoundBase> LoadSound(const String& file, int format);
    [[noreturn]] static void LoadSound(const Bytes& data, int format);
    [[noreturn]] static void LoadSound(InputStream& stream, int format);

    void UseAllImages();
    void UnuseAllImages();
    void LoadJarImages();
    void DisposeJarImages();

    // The archives of records that lazy pictures read from stay open until the frame is painted.
    static JarInflater& OpenJarCache(int rsId, int rcId);
    static void CloseJarCache();

    static std::vector<Ref<ResourceManager>> All();

    // Drawing the animation at position `index`. A frame beyond the end wraps and is not mirrored.
    void DrawSeb(Graphics& g, float x, float y, int index);
    void DrawSeb(Graphics& g, float x, float y, int index, int frame, int layer = Seb::ALL_LAYERS);
    void DrawSebAnchor(Graphics& g, float x, float y, int index, int anchor);
    void DrawSebAnchor(Graphics& g, float x, float y, int index, int frame, int anchor);
    void DrawSebAnchor(Graphics& g, float x, float y, int index, int frame, int layer, int anchor);
    // The same into a depth-sorted scene; without a layer, each depth group at its own depth.
    void RenderSeb(Graphics& g, float x, float y, float depth, int index);
    void RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame);
    void RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame, int layer);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int anchor);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int frame, int anchor);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int frame, int layer, int anchor);
    PointF GetSebAnchorPosition(float x, float y, int index, int frame, int anchor) const;
    PointF GetSebAnchorPositionF(float x, float y, int index, int frame, int anchor) const {
        return GetSebAnchorPosition(x, y, index, frame, anchor);
    }

    // The longest that loading holds up one frame, in milliseconds.
    static inline int YieldTime = 150;

    ImageArray img;
    Array<Ref<Seb>> seb;
    Array<Ref<SoundBase>> sound;
    // The entries of each list by position, once loaded.
    std::array<std::vector<String>, LIST_FILE.size()> list_;
    ImageMap CustomImages;

private:
    friend class PackageLoader;

    // Does item `index` of some work; false once the index is past the end.
    using AsyncProcessMethod = std::function<bool(int index)>;

    static void StartAsyncTask(int yieldTime, const AsyncProcessMethod& method);
    template <typename T, typename Action>
    static void ForEachInSlices(const Array<Ref<T>>& items, Action action);
    void Reset(bool keepFileList);
    bool IsFromRecord() const { return rsId_ != -1; }
    void DrawAnchored(Graphics& g, float x, float y, int index, int frame, int layer, int anchor);

    std::array<String, LIST_FILE.size()> listFile_;
    String directory_;
    String folderName_;
    int rsId_ = -1;
    int rcId_ = -1;
    std::atomic<int> loadNum_ = 0;
    std::atomic<int> loadCnt_ = 0;
    bool loaded_ = false;
    int recordNameBits_ = 0xFF;
};

}  // namespace brix
