#include "framework/services/lineup_data.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/image.h"
#include "framework/services/lineup_manager.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

enum Field { FIELD_TEXT, FIELD_LINK, FIELD_FILE, FIELD_PRIORITY, FIELD_WEIGHTS };

constexpr int USE_DEFAULT_WEIGHT = -1;

bool IsOnSale(int gameId) {
    const Vector<GameAppli> games = VeltoBase::GetInstance().GetAppList(true, true);
    return std::ranges::find(games.List(), gameId, &GameAppli::Pid) != games.List().end();
}

}  // namespace

void LineupData::Load(int gameId, const String& cell) {
    const Array<String> fields = cell.Split(u'@');
    gameId_ = gameId;
    explain_ = fields[FIELD_TEXT];
    url_ = fields[FIELD_LINK];
    file_ = fields[FIELD_FILE];
    priority_ = JInteger::ParseInt(fields[FIELD_PRIORITY]);
    ratio_.Clear();
    for (const String& pair : fields[FIELD_WEIGHTS].Split(u'&')) {
        const Array<String> numbers = pair.Split(u',');
        ratio_.Add({JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
    }
}

int LineupData::GetRatio() const {
    if (explain_.IsEmpty() || url_.IsEmpty() || gameId_ == Config::PID || !IsOnSale(gameId_)) return 0;
    for (int i = 1; i < ratio_.Size(); ++i) {
        if (ratio_[i].hostId == Config::PID && ratio_[i].value != USE_DEFAULT_WEIGHT) return ratio_[i].value;
    }
    return std::max(ratio_[0].value, 0);
}

Bytes LineupData::ReadLocalImage(const JarInflater& archive) const {
    const Bytes builtIn = archive.GetData(GetFileName());
    return builtIn ? builtIn : LineupManager::GetPreferences(GetFileName());
}

bool LineupData::LoadImage() {
    if (image_) return true;
    try {
        const Ref<JarInflater> archive = LineupManager::OpenArchive();
        if (const Bytes data = archive ? ReadLocalImage(*archive) : nullptr) image_ = Image::Load(data);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    return image_ != nullptr;
}

void LineupData::UnloadImage() {
    if (image_) image_->Dispose();
    image_ = nullptr;
}

}  // namespace brix
