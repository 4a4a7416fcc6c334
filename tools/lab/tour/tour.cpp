#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/keys.h"
#include "framework/base/exceptions.h"
#include "framework/io/record_store.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/screens/game_form.h"
#include "game/screens/title_form.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/window_behaviour.h"
#include "lab/commands.h"
#include "lab/play/fault_log.h"
#include "lab/play/looks.h"
#include "lab/play/staged_game.h"
#include "lab/tour/contact_sheets.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;
using MediaDiagnostics::Fault;

// These only pass time, close other windows or act unseen.
constexpr int kInvisibleKinds[] = {TYPE_WAIT,        TYPE_CHANGE_MAINFORM, TYPE_CHANGE_WORLDMAPFORM,
                                   TYPE_GET_OBJ_WIN, TYPE_TP_LOCKOFF,      TYPE_START_BOOM};
constexpr SaveSlot kStagedSlot;

// Escape leaves every window: a Back it shows, a news window's next, a question. A conversation keeps its keys, for it
// has no Back and reads on only by a confirm; so does a tournament's show, which plays its matches through.
constexpr int kKindsThatKeepEscape[] = {TYPE_TALK, TYPE_TM};
// Presses this far apart, for as long as a show can play before it takes a key or closes by itself.
constexpr int kFramesPerPress = 15;
constexpr int kLongestShowFrames = 1200;

// Beyond the first picture of each kind of window, what a player meets by a few presses: its next page or tab, then
// what its main button opens there, and what the main button of that opens in turn. A question is looked at and left
// unanswered.
constexpr std::pair<int, const char*> kPressesFurther[] = {
    {kRight, "next"}, {kSelect, "chosen"}, {kSelect, "chosen-again"}};
// How long a press may take to open something.
constexpr int kFramesToAnswer = 30;

class Tour {
public:
    Tour(Driver& driver, const TourOptions& options) : driver_(driver), options_(options), sheets_(options.folder) {}

    bool Run() {
        BootToTitle(driver_);
        looks::Begin(true);
        BeginNewGame(driver_);
        StageGame(driver_);
        App().SaveGame(kStagedSlot.isAuto, true);
        stagedGame_ = RecordStore::ReadRecord(RS_SYSTEM, kStagedSlot.Record());
        fault_log::PrintNew("staging");

        for (const Stop& stop : Family::AllStops()) {
            if (IsChosen(stop) && driver_.IsRunning()) Call(stop);
        }
        // After the pictures, so that the stops catch the moments that they would without it.
        for (const auto& [stop, shot] : shotsToCheck_) {
            if (!driver_.IsRunning()) break;
            try {
                LookFurther(stop, shot);
                CheckTheKeysOfBack(stop, shot);
            } catch (const std::exception& error) {
                ReportIgnored(error);
            }
            fault_log::PrintNew(stop.name);
        }
        sheets_.Flush();
        if (options_.only.empty()) ListUnseenKinds();
        return Summarize();
    }

private:
    bool IsChosen(const Stop& stop) const {
        const auto matches = [&](const std::string& prefix) { return stop.name.starts_with(prefix); };
        return options_.only.empty() || std::ranges::any_of(options_.only, matches);
    }

    void Call(const Stop& stop) {
        int shots = 0;
        Visit visit(driver_, [&](const std::string& suffix) {
            Shoot(stop.name + (suffix.empty() ? "" : "-") + suffix);
            shotStandings_.insert(WhereThePlayerStands());
            const Ref<SubForm> window = TopWindow();
            if (window && std::ranges::count(kKindsThatKeepEscape, window->type_) == 0 &&
                checkedKinds_.insert(window->type_).second) {
                shotsToCheck_.emplace_back(stop, shots);
            }
            ++shots;
        });
        try {
            Restore(stop.from);
            stop.visit(visit);
            if (!visit.HasShot()) visit.Shoot();
        } catch (const std::exception& error) {
            ReportIgnored(error);
        }
        fault_log::PrintNew(stop.name);
    }

    // The game screen finds no window that a stop left it to wait for, since it starts afresh too.
    void Restore(Stop::From from) {
        FormManager& forms = FormManager::GetInstance();
        App().frmTitle_->dialog_ = App().frmGame_->dialog_ = nullptr;
        forms.ChangeCurrentForm(App().frmTitle_);
        App().frmTitle_->ChangeState(TitleForm::STATE_MENU);
        Skim(driver_, 2);
        if (from == Stop::From::Title) return;

        RecordStore::WriteRecord(RS_SYSTEM, kStagedSlot.Record(), stagedGame_);
        App().LoadGame(kStagedSlot.slot, kStagedSlot.isAuto);
        forms.ChangeCurrentForm(App().frmGame_);
        Skim(driver_, 2);
        DiscardWindows(driver_);
        ClearPopupMessages();
    }

    // What is in front of the player: a form, its window on top and the window's page, or a question over either,
    // such as whether to quit, which Escape asks where no form takes it.
    struct InFront {
        std::vector<const void*> forms;
        int page;
        bool asksToQuit;
        bool operator==(const InFront&) const = default;
    };
    static InFront WhatIsInFront() {
        const FormManager& forms = FormManager::GetInstance();
        const Ref<SubForm> window = TopWindow();
        return {{forms.GetCurrentForm().Get(), forms.GetTopForm().Get(), window.Get(), App().frmGame_->dialog_.Get(),
                 App().frmTitle_->dialog_.Get()},
                window ? window->page_ : -1,
                forms.CheckShowTerminationDialog()};
    }

    // The same, as two runs of a stop can compare it: each form by its id, a window by its kind and its page.
    static std::vector<int> WhereThePlayerStands() {
        const FormManager& forms = FormManager::GetInstance();
        std::vector<int> standing;
        const auto add = [&](const Ref<SubForm>& window) {
            if (window) standing.insert(standing.end(), {window->type_, window->page_});
        };
        for (int i = 0; i < forms.GetFormsNum(); ++i) {
            standing.push_back(forms.GetForm(i)->GetId());
            add(SubForm::From(forms.GetForm(i)));
        }
        add(App().frmGame_->dialog_);
        add(App().frmTitle_->dialog_);
        return standing;
    }

    // Presses until what is in front changes, and answers where the player then stands; nothing if it never changes.
    // A show may take no key until it has played, or close by itself.
    std::optional<std::vector<int>> FirstStepBy(const std::function<void()>& press) {
        const InFront before = WhatIsInFront();
        for (int frames = 0; frames < kLongestShowFrames; frames += kFramesPerPress) {
            press();
            Skim(driver_, kFramesPerPress);
            if (WhatIsInFront() != before) return WhereThePlayerStands();
        }
        return std::nullopt;
    }

    // Thrown where a replay reaches its picture; no stop catches it.
    struct ReachedTheShot {};

    // The stop once more, unseen, as far as its picture `shot`, to press something else there.
    void ReplayTo(const Stop& stop, int shot) {
        int shots = 0;
        Visit unseen(driver_, [&](const std::string&) {
            if (shots++ == shot) throw ReachedTheShot{};
        });
        Restore(stop.from);
        try {
            stop.visit(unseen);
            if (!unseen.HasShot()) unseen.Shoot();
        } catch (const ReachedTheShot&) {
            return;
        }
        GiveUp("show the window of its picture " + std::to_string(shot) + " again");
    }

    // From the first picture of a kind of window, the presses further, each picture taken where it shows what no
    // picture has shown: a window, a page of one or a question that the stops did not reach.
    void LookFurther(const Stop& stop, int shot) {
        ReplayTo(stop, shot);
        for (const auto& [key, suffix] : kPressesFurther) {
            const Ref<SubForm> window = TopWindow();
            if (!window || window->type_ == TYPE_DIALOG || WhatIsInFront().asksToQuit) return;
            if (StepBy(key)) ShootWhatIsNew(FurtherName(stop, shot, suffix));
        }
    }

    // A stop may show several kinds of window, so the name tells from which of its pictures the presses started.
    static std::string FurtherName(const Stop& stop, int shot, const char* suffix) {
        return stop.name + "-" + std::to_string(shot + 1) + "-" + suffix;
    }

    // Takes a picture once a press has brought up what no picture has shown and it has come up.
    void ShootWhatIsNew(const std::string& name) {
        if (!driver_.IsRunning() || !TopWindow()) return;
        Skim(driver_, kOpeningFrames);
        WaitForTheLineTyped();
        if (!TopWindow() || !shotStandings_.insert(WhereThePlayerStands()).second) return;
        Visit(driver_, [&](const std::string&) { Shoot(name); }).Shoot();
    }

    // A conversation that a press brought up types its line out, and a window's news unrolls from the top down: the
    // picture is of the text that the player reads, not of a word cut in two halfway or of the feet of a line's
    // letters at the top of an empty pane.
    void WaitForTheLineTyped() {
        constexpr int kLongestLineFrames = 600;
        const auto typing = [] {
            const Ref<SubForm> window = TopWindow();
            return window && window->HasBehaviour<TalkWindow>() &&
                   !window->GetBehaviour<TalkWindow>().GetPage().IsEnd();
        };
        const auto unrolling = [this] {
            MediaDiagnostics::TakeMarks();
            driver_.Step(1);
            const std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
            if (marks.empty()) return false;
            const int top = marks.back().form;
            return std::ranges::any_of(marks, [&](const MediaDiagnostics::Mark& mark) {
                return mark.form == top && mark.sliding && mark.kind == MediaDiagnostics::Mark::Kind::Text;
            });
        };
        for (int frames = 0; frames < kLongestLineFrames && (typing() || unrolling()); ++frames) Skim(driver_, 1);
    }

    // Whether a press changed what is in front within the time that a window takes to answer it.
    bool StepBy(int key) {
        const InFront before = WhatIsInFront();
        Canvas::GetInstance().KeyClick(key);
        for (int frames = 0; frames < kFramesToAnswer; ++frames) {
            Skim(driver_, 1);
            if (WhatIsInFront() != before) return true;
        }
        return false;
    }

    // Escape and Backspace leave the window of a stop's picture, and where its corner shows a Back they do what that
    // Back does.
    void CheckTheKeysOfBack(const Stop& stop, int shot) {
        ReplayTo(stop, shot);
        const int kind = TopWindow()->type_;
        std::optional<std::vector<int>> byBack;
        // The corner shows Back, or another key, such as the tournament's hint, that the keys of Back do not press.
        if (Canvas::GetInstance().GetShowBackSoftKey() == kBack) {
            byBack = FirstStepBy([] { Canvas::GetInstance().KeyClick(kBack); });
            if (byBack) ShootWhatIsNew(FurtherName(stop, shot, "back"));
            ReplayTo(stop, shot);
        }
        // Without a Back, Backspace must still do what Escape does.
        const char* likeName = byBack ? "Back" : "Escape";
        std::optional<std::vector<int>> like = byBack;
        for (const int key : {engine::key::ESCAPE, engine::key::BACKSPACE}) {
            if (key == engine::key::BACKSPACE) ReplayTo(stop, shot);
            const char* name = key == engine::key::ESCAPE ? "Escape" : "Backspace";
            const std::optional<std::vector<int>> byKey = FirstStepBy([&] { driver_.Press(key); });
            if (byKey) ShootWhatIsNew(FurtherName(stop, shot, "back"));
            if (!byKey) {
                std::printf("%s: stays at %s: window kind %d\n", stop.name.c_str(), name, kind);
                staying_.insert(stop.name);
            } else if (like && *byKey != *like) {
                std::printf("%s: %s does not do what %s does: window kind %d\n", stop.name.c_str(), name, likeName,
                            kind);
                staying_.insert(stop.name);
            } else if (!like) {
                like = byKey;
            }
        }
    }

    void Shoot(std::string name) {
        ++screens_;
        std::ranges::replace(name, '/', '-');
        Look(name);
        if (const Ref<SubForm> window = TopWindow()) kinds_.insert(window->type_);
        if (options_.folder.empty()) return;
        if (options_.sheets) {
            sheets_.Add(name, Driver::Screenshot());
        } else {
            Driver::SaveScreenshot(options_.folder + "/" + name + ".png");
        }
    }

    void Look(const std::string& name) {
        const looks::Findings findings = looks::InspectPainted();
        looks::Print(name, findings);
        if (!findings.overlaps.empty()) overlapping_.insert(name);
        if (!findings.offscreen.empty()) offscreen_.insert(name);
        if (!findings.foreign.empty()) foreign_.insert(name);
        if (!findings.clipped.empty()) clipped_.insert(name);
    }

    static std::string Named(const std::set<std::string>& stops) {
        std::string named = std::to_string(stops.size());
        const char* separator = "(";
        for (const std::string& stop : stops) named += std::exchange(separator, ",") + stop;
        return stops.empty() ? named : named + ")";
    }

    void ListUnseenKinds() const {
        std::string unseen;
        for (int kind = 0; kind <= TYPE_REVIEW; ++kind) {
            if (HasWindowBehaviour(kind) && !kinds_.contains(kind) && std::ranges::count(kInvisibleKinds, kind) == 0) {
                unseen += " " + std::to_string(kind);
            }
        }
        if (!unseen.empty()) std::printf("window kinds without a picture:%s\n", unseen.c_str());
    }

    bool Summarize() const {
        const int missing = fault_log::CountOffenders(Fault::MissingResource);
        const int untranslated = fault_log::CountOffenders(Fault::Untranslated);
        const int overflow = fault_log::CountOffenders(Fault::TextOverflow);
        std::printf(
            "screens=%d kinds=%zu missing_art=%d untranslated=%d overflow=%d overlaps=%s foreign=%s offscreen=%s "
            "clipped=%s stays_at_escape=%s errors=%d\n",
            screens_, kinds_.size(), missing, untranslated, overflow, Named(overlapping_).c_str(),
            Named(foreign_).c_str(), Named(offscreen_).c_str(), Named(clipped_).c_str(), Named(staying_).c_str(),
            driver_.ErrorCount());
        return screens_ > 0 && driver_.IsRunning() && missing + untranslated + overflow == 0 && overlapping_.empty() &&
               foreign_.empty() && offscreen_.empty() && clipped_.empty() && staying_.empty() &&
               driver_.ErrorCount() == 0;
    }

    Driver& driver_;
    const TourOptions& options_;
    ContactSheets sheets_;
    Bytes stagedGame_;
    int screens_ = 0;
    std::set<int> kinds_;
    std::set<std::string> overlapping_, offscreen_, foreign_;
    std::set<std::string> clipped_;
    std::set<std::string> staying_;
    std::set<int> checkedKinds_;
    // Where the player stood at each picture taken.
    std::set<std::vector<int>> shotStandings_;
    // The first picture of each kind of window: its stop, and its place among the stop's pictures.
    std::vector<std::pair<Stop, int>> shotsToCheck_;
};

}  // namespace

bool NamesTourStops(const std::string& prefix) {
    return std::ranges::any_of(Family::AllStops(), [&](const Stop& stop) { return stop.name.starts_with(prefix); });
}

bool RunTour(Driver& driver, const TourOptions& options) {
    // Made before the first screen: a picture that cannot be written would cut each visit short where it is taken.
    if (!options.folder.empty()) engine::files::MakeFolders(options.folder);
    return Tour(driver, options).Run();
}

}  // namespace brix::lab
