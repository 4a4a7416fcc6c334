#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/io/record_store.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/screens/game_form.h"
#include "game/screens/title_form.h"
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

class Tour {
public:
    Tour(Driver& driver, const TourOptions& options) : driver_(driver), options_(options), sheets_(options.folder) {}

    bool Run() {
        BootToTitle(driver_);
        fault_log::Watch();
        looks::Begin(true);
        BeginNewGame(driver_);
        StageGame(driver_);
        App().SaveGame(kStagedSlot.isAuto, true);
        stagedGame_ = RecordStore::ReadRecord(RS_SYSTEM, kStagedSlot.Record());
        fault_log::PrintNew("staging");

        for (const Stop& stop : Family::AllStops()) {
            if (IsChosen(stop) && driver_.IsRunning()) Call(stop);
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
        Visit visit(driver_,
                    [&](const std::string& suffix) { Shoot(stop.name + (suffix.empty() ? "" : "-") + suffix); });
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
        const auto note = [&](const char* label, const std::vector<std::string>& found, std::set<std::string>& stops) {
            const std::set<std::string> distinct(found.begin(), found.end());
            for (const std::string& subject : distinct)
                std::printf("%s: %s: %s\n", name.c_str(), label, subject.c_str());
            if (!distinct.empty()) stops.insert(name);
        };
        note("overlap", findings.overlaps, overlapping_);
        note("offscreen", findings.offscreen, offscreen_);
        note("foreign", findings.foreign, foreign_);
        note("clipped", findings.clipped, clipped_);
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
            "clipped=%s errors=%d\n",
            screens_, kinds_.size(), missing, untranslated, overflow, Named(overlapping_).c_str(),
            Named(foreign_).c_str(), Named(offscreen_).c_str(), Named(clipped_).c_str(), driver_.ErrorCount());
        return screens_ > 0 && driver_.IsRunning() && missing + untranslated + overflow == 0 && overlapping_.empty() &&
               foreign_.empty() && offscreen_.empty() && clipped_.empty() && driver_.ErrorCount() == 0;
    }

    Driver& driver_;
    const TourOptions& options_;
    ContactSheets sheets_;
    Bytes stagedGame_;
    int screens_ = 0;
    std::set<int> kinds_;
    std::set<std::string> overlapping_, offscreen_, foreign_;
    std::set<std::string> clipped_;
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
