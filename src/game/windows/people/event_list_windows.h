// The people of a game event: the clerks who host it, and afterwards everybody who took part.
#pragma once

#include "game/windows/people/person_list_windows.h"

namespace brix::game {

struct GameEventRecord;

// Clerks with their skill at events.
class HostTableWindow : public PersonListWindow {
protected:
    HostTableWindow() : PersonListWindow("店員を選択してください") {}
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& clerk) const override;
    // A clerk who has never hosted an event is marked too.
    bool IsMarked(const GuestData& clerk) const override;
};

// Edits UserData::activityCapList_. Two rows without a person follow the hosts: one adds a clerk, one draws lots.
class HostListWindow final : public HostTableWindow {
public:
    bool Update(SubForm& window) override;

private:
    bool IsLotRow(int index) const { return index == rows_.Size() - 1; }
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
};

// The clerks who are no hosts yet.
class AddHostWindow final : public HostTableWindow {
public:
    // The window's result once a clerk has joined.
    static constexpr int ADDED = 0;

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
};

// What the people of `gameEvent_` have gained: by the window's kind, their gifts or their friendship.
class ParticipantListWindow final : public PersonListWindow {
public:
    enum Page { GAINS, STANDING, PAGE_COUNT };
    ParticipantListWindow() : PersonListWindow("参加者一覧 <0>/2", PAGE_COUNT) {}
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    People ListPeople(SubForm& window) override;
    void Choose(SubForm& window, const Ref<GuestData>& person) override;
    void DrawCaptions(const SubForm& window, Graphics& g) const override;
    void DrawRow(const SubForm& window, Graphics& g, int index, int y) const override;
    int NameRoom(const SubForm& window, const GuestData& person) const override;
};

// Makes the spectators participants, and leaves in everybody's `workI2_` the friendship gained with each other person
// and in a participant's `workI_` its sums.
void TallyEventFriendships(GameEventRecord& event);

}  // namespace brix::game
