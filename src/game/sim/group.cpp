/*
 * Keeps a walking party together. Create links the people to a new group, Init draws one of the
 * formations for its size, and Update moves a trail of past leader positions that holds one entry
 * per member. GetFollowerOffset turns the chosen formation to the leader's facing. Saving writes
 * people as indices into the game's people list, so loading takes two passes: Deserialize keeps
 * the bare indices, and DeserializeFinal turns them into links once the people exist.
 */
#include "game/sim/group.h"

#include <cmath>

#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/sim/human.h"

namespace brix::game {
namespace {

struct Offset {
    float x;
    float z;
};

struct Formations {
    int count;
    Table<Table<Offset, 5>, 4> offsets;
};

// By number of followers, formation and follower: the place behind a leader who faces +z.
// clang-format off
constexpr Table<Formations, 6> INIT_DIS = {{
    {1, {}},
    {4, {{{{{-20, -36}}}, {{{20, -24}}}, {{{-20, -9}}}, {{{20, -18}}}}}},
    {2, {{{{{-20, -32}, {20, -32}}}, {{{-20, -32}, {20, -48}}}}}},
    {2, {{{{{-20, -32}, {20, -48}, {12, -48}}}, {{{-20, -8}, {20, -28}, {0, -36}}}}}},
    {1, {{{{{-20, -16}, {20, -16}, {-20, -32}, {20, -32}}}}}},
    {1, {{{{{-16, -24}, {16, -24}, {-32, -48}, {32, -48}, {0, -12}}}}}},
}};
// clang-format on

// The person at this index of the people if its record names the group, else null.
Ref<Human> FindPerson(int index, const Group& group) {
    // Matching on the person's own link as well as the index stops a group from claiming somebody
    // who belongs elsewhere.
    const auto& humans = AppData::GetInstance().humans_;
    if (index < 0 || index >= humans.Size()) return nullptr;
    return humans[index]->group_.Get() == &group ? humans[index] : nullptr;
}

}  // namespace

// The list must hold one to six people, since its first entry is read at once and INIT_DIS has six
// rows.
Ref<Group> Group::Create(const Vector<Ref<Human>>& members) {
    auto group = MakeRef<Group>();
    group->Init(members.Size());
    group->leader_ = members[0];
    for (const Ref<Human>& member : members) {
        member->group_ = group;
        // Taken before the member is added, so the leader gets 0 and the followers count up from
        // 1, as GetFollowerOffset expects.
        member->groupOlder_ = group->sub_.Size();
        group->sub_.AddElement(member);
    }
    group->SetPosV(members.Size(), members[0]->pos_);
    AppData::GetInstance().groups_.AddElement(group);
    return group;
}

void Group::Init(int num) {
    // A lone person gets row 0, whose single formation has no offsets to look up.
    dataIndex_ = num - 1;
    formation_ = GameUtil::Random(INIT_DIS[dataIndex_].count);
    state_ = STATE_NORMAL;
}

void Group::SetPosV(int member_num, const Vector3D& leader_pos) {
    pos_v_.Clear();
    for (int i = 0; i < member_num; ++i) pos_v_.AddElement(leader_pos);
}

void Group::Update() {
    Update_pprocesPos(leader_->pos_);
}

void Group::Update_pprocesPos(const Vector3D& leader_pos) {
    leader_speedRate_ = 1;
    // The distance is the sum of both axes, not a straight line: a leader 20 away in x and 10 in z
    // gives 30 and the trail stays, while 20 and 11 moves it. The trail must not be empty here.
    if (std::abs(leader_pos.x_ - pos_v_[0].x_) + std::abs(leader_pos.z_ - pos_v_[0].z_) <= CHASE_SPACE) return;
    // Runs from the oldest entry so that each copies its neighbour before that one is overwritten:
    // trail A, B with the leader at L becomes L, A. Each entry keeps its own height.
    for (int i = pos_v_.Size() - 1; i >= 0; --i) {
        const Vector3D& ahead = i > 0 ? pos_v_[i - 1] : leader_pos;
        pos_v_[i].Set(ahead.x_, pos_v_[i].y_, ahead.z_);
    }
}

Vector<Ref<Human>> Group::GetMembers() const {
    Vector<Ref<Human>> members;
    for (const WeakRef<Human>& member : sub_) {
        // A weak link is null once its person is gone, so the result can be shorter than sub_.
        if (member) members.AddElement(member);
    }
    return members;
}

// Quarter turns of the +z layout. The offset (-20, -36) becomes (-36, 20) for a leader who faces
// +x, which is still 36 behind. The leader has no offset, so `older` must be at least 1.
Vector3D Group::GetFollowerOffset(int older, int leaderDirect) const {
    const auto [x, z] = INIT_DIS[dataIndex_].offsets[formation_][older - 1];
    switch (leaderDirect) {
        case Human::FACING_PLUS_Z: return {x, 0, z};
        case Human::FACING_PLUS_X: return {z, 0, -x};
        case Human::FACING_MINUS_Z: return {-x, 0, -z};
        case Human::FACING_MINUS_X: return {-z, 0, x};
        default: return {};
    }
}

void Group::Serialize(OutputStream& os) const {
    const auto& humans = AppData::GetInstance().humans_;
    // Deserialize reads these fields in the same order and widths, so the two must change
    // together.
    StreamUtil::WriteShort(os, humans.IndexOf(leader_));
    StreamUtil::WriteShort(os, sub_.Size());
    for (const WeakRef<Human>& member : sub_) StreamUtil::WriteShort(os, humans.IndexOf(member));
    StreamUtil::WriteShort(os, formation_);
    StreamUtil::WriteShort(os, dataIndex_);
    StreamUtil::WriteFloat(os, leader_speedRate_);
    StreamUtil::WriteInt(os, pos_v_.Size());
    for (const Vector3D& pos : pos_v_) pos.Serialize(os);
    StreamUtil::WriteShort(os, state_);
}

void Group::Deserialize(InputStream& stream) {
    deserialize_leader_ = StreamUtil::ReadShort(stream);
    deserialize_sub_.Clear();
    for (int left = StreamUtil::ReadShort(stream); left > 0; --left) {
        deserialize_sub_.AddElement(StreamUtil::ReadShort(stream));
    }
    formation_ = StreamUtil::ReadShort(stream);
    dataIndex_ = StreamUtil::ReadShort(stream);
    // This has to wait for dataIndex_, because the limit depends on the row: with one follower the
    // formations run from 0 to 3, with five there is just 0.
    CheckIndex(formation_, INIT_DIS[dataIndex_].count);
    leader_speedRate_ = StreamUtil::ReadFloat(stream);
    pos_v_.Clear();
    for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
        Vector3D pos;
        pos.Deserialize(stream);
        pos_v_.AddElement(pos);
    }
    state_ = StreamUtil::ReadShort(stream);
}

// A person that the save does not hold, or whose own record names another group, is left out and logged rather
// than refusing the whole game. A group whose leader is missing is closed, as when its leader leaves: the load
// drops it, and its followers leave.
void Group::DeserializeFinal() {
    leader_ = FindPerson(deserialize_leader_, *this);
    if (!leader_) {
        Log::Info(String("■Group DeserializeFinal() leader missing, index = ") + deserialize_leader_);
        state_ = STATE_FINISH;
    }
    Vector<Ref<Human>> members;
    for (const int index : deserialize_sub_) {
        const Ref<Human> member = FindPerson(index, *this);
        if (member && !members.Contains(member)) {
            members.AddElement(member);
        } else {
            Log::Info(String("■Group DeserializeFinal() member dropped, index = ") + index);
        }
    }
    sub_.Clear();
    for (const Ref<Human>& member : members) sub_.AddElement(member);
}

}  // namespace brix::game
