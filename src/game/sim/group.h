// People who move together: the leader chooses where to go and the others follow in formation. A person keeps its
// group alive; the group's links to its people are weak.
#pragma once

#include "framework/base/object.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"

namespace brix::game {

class Human;

class Group : public Object {
public:
    enum State { STATE_NORMAL, STATE_FINISH };

    // How far the leader must move before its trail advances.
    static constexpr float CHASE_SPACE = 30;
    static constexpr int PROCES_UPRATE = 5;

    // Makes these people a group, led by the first, with its trail at the leader; and adds it to the game's groups.
    static Ref<Group> Create(const Vector<Ref<Human>>& members);

    void Init(int num);
    void SetPosV(int member_num, const Vector3D& leader_pos);
    void Update();
    void Update_pprocesPos(const Vector3D& leader_pos);
    void ChangeState(int state) { state_ = state; }

    // Those still on the floor, the leader first.
    Vector<Ref<Human>> GetMembers() const;
    // Where member `older` (1 and up) walks, relative to a leader with the given facing.
    Vector3D GetFollowerOffset(int older, int leaderDirect) const;

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    // Once the people have been linked to their groups. Leaves out whom the people do not hold as this group's;
    // without its leader the group closes.
    void DeserializeFinal();

    WeakRef<Human> leader_;
    Vector<WeakRef<Human>> sub_;  // all members, the leader first
    int formation_ = 0;
    int dataIndex_ = 0;  // the number of followers
    float leader_speedRate_ = 0;
    Vector<Vector3D> pos_v_;  // the leader's trail, newest first
    int state_ = STATE_NORMAL;

private:
    int deserialize_leader_ = 0;
    Vector<int> deserialize_sub_;
};

}  // namespace brix::game
