/*
 * Saves the deck and its television, and on loading rebuilds them by the steps of live use,
 * without the waits. OnLoad sets the power first, then puts the tape in the slot, and leaves it
 * ejected, rewound, unplayed or, through RestoreStartedTape, part-way.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/world_text.h"
#include "engine/video/video_clip.h"
#include "game/inventory/inventory.h"
#include "game/save/saved_block.h"
#include "game/world/vcr_player.h"
#include "game/world/vcr_tv.h"

void VCRPlayer::OnSave(Json& block) {
    block.Set("vhs_tape", tapeID);
    block.Set("vhs_tape_itag", tapeCID);
    block.Set("vhs_tape_desc", tapeDescription);
    block.Set("vhs_tape_texpath", tapeTexPath);
    block.Set("player_isOn", isOn);
    block.Set("player_canEject", canEject);
    block.Set("player_canInsert", canInsert);
    block.Set("player_isEjecting", isEjecting);
    block.Set("player_isRewinding", isRewinding);
    block.Set("player_isTapeEnded", isTapeEnded);
    block.Set("player_isStarted", isStarted);
    block.Set("player_duration", duration);
    // A counter at 125 gives 120, 2 and 5 here; loading goes by player_duration.
    block.Set("player_secdiff", duration - duration % secondsPerMinute);
    block.Set("player_minutes", duration / secondsPerMinute);
    block.Set("player_seconds", duration % secondsPerMinute);
    Json& tv = block.Set("vcr_tv", Json::Object());
    tv.Set("tv_isOn", TV->isOn);
    tv.Set("tv_lastframe", TV->CurrentFrame());
}

void VCRPlayer::OnLoad(const SavedBlock& block) {
    const auto flag = [&block](std::string_view key) { return block.Get<bool>(key).value_or(false); };
    // PowerOnOff is a toggle, so it is called only if the saved state differs. It comes before the
    // tape, since the steps below pass isOn on to the television.
    if (block.Get<bool>("player_isOn").value_or(isOn) != isOn) PowerOnOff();
    if (block["vcr_tv"].Get<bool>("tv_isOn").value_or(TV->isOn) != TV->isOn) TV->PowerOnOff(false);

    // With an empty inventory this is -1, which leaves noTape as the only ID in range.
    const int lastItem = static_cast<int>(Inventory::Instance()->AllItems.size()) - 1;
    const int savedID = block.GetInRange("vhs_tape", noTape, lastItem).value_or(noTape);
    if (savedID == noTape) return;
    tape = TapeTagged(block.Get<std::string>("vhs_tape_itag").value_or(""));
    if (!tape) return block.Reject("vhs_tape_itag", "there is no such tape");
    tapeID = savedID;
    tapeCID = tape->ItemTag;
    block.Read("vhs_tape_desc", tapeDescription);
    block.Read("vhs_tape_texpath", tapeTexPath);
    PutTapeInSlot();

    // A tape caught going in, coming out or lying ejected comes back ejected, because the waits of
    // Insert and Eject are not saved.
    if (!flag("player_canEject") || flag("player_isEjecting")) {
        LogInfo("Eject Load");
        Anim->Play(EjectAnim);
        return FinishEjecting();
    }
    canEject = true;
    TV->SetVideoSource(true, isOn);
    if (flag("player_isRewinding")) return LogInfo("Rewind Load");
    if (!flag("player_isStarted")) return LogInfo("Load Not Started");
    RestoreStartedTape(block);
}

void VCRPlayer::RestoreStartedTape(const SavedBlock& block) {
    // A clip of 120 seconds at 30 frames a second gives 3600.
    const int lastFrame = static_cast<int>(tape->Clip->length * tape->Clip->frameRate);
    const int frame = block["vcr_tv"].GetInRange("tv_lastframe", 0, lastFrame).value_or(0);
    isStarted = true;
    SetCounter(block.GetInRange("player_duration", 0, static_cast<int>(tape->Clip->length)).value_or(0));
    DisplayText(TextOnDisplay::Stop);
    LogInfo("Play Load AT: {}", frame);
    LogInfo("{}", TimeText->text);

    block.Read("player_isTapeEnded", isTapeEnded);
    LogInfo("{}", isTapeEnded ? "Load Ended" : "Load Not Ended");
    if (isTapeEnded) {
        SetPlayTitle("Rewind");
        TV->SetOsdScreen(VCRTV::OSD::Stop);
    } else {
        // The tape comes back paused even if it was saved while playing; the next press of play
        // goes on from this frame.
        isStopped = true;
        TV->PauseVideoAT(frame, tape->Clip, TV->isOn);
    }
    // Both branches put up a still for a running deck, so a deck that is off needs its no-input
    // still back.
    if (!isOn) TV->SetInput(false);
}
