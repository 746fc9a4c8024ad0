/*
 * Runs a tape deck with a handful of flags and a few coroutines. InsertTape asks the inventory for
 * a tape, OnItemSelect takes the answer and starts Insert, and that ends by setting canEject,
 * without which play, rewind and eject do nothing. The television reports back through
 * UpdateClipTime and OnTapeEnd. While isRewinding or isEjecting is set the buttons are locked. The
 * counter in duration is more than a display, since a rewind runs until it reaches zero.
 */
#include "game/world/vcr_player.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/render/world_text.h"
#include "engine/scene/type.h"
#include "engine/video/video_clip.h"
#include "game/core/game_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/interaction/ui_object_info.h"
#include "game/inventory/inventory.h"
#include "game/world/vcr_tv.h"

void VCRPlayer::VideoTape::Describe(Type<VideoTape>& type) {
    type.Field("ItemTag", &VideoTape::ItemTag);
    type.Field("VideoTapeTex", &VideoTape::VideoTapeTex);
    type.Field("Clip", &VideoTape::Clip);
}

void VCRPlayer::Describe(Type<VCRPlayer>& type) {
    type.Field("VideoTapes", &VCRPlayer::VideoTapes);
    type.Field("InvVideoTapeID", &VCRPlayer::InvVideoTapeID);
    type.Field("TV", &VCRPlayer::TV);
    type.Field("InsertTrigger", &VCRPlayer::InsertTrigger);
    type.Field("PlayStopRewindTrigger", &VCRPlayer::PlayStopRewindTrigger);
    type.Field("VCRAudio", &VCRPlayer::VCRAudio);
    type.Field("VideoTapeObj", &VCRPlayer::VideoTapeObj);
    type.Field("DefaultTapeTex", &VCRPlayer::DefaultTapeTex);
    type.Field("StateText", &VCRPlayer::StateText);
    type.Field("TimeText", &VCRPlayer::TimeText);
    type.Field("PowerDiodeLight", &VCRPlayer::PowerDiodeLight);
    type.Field("DisplayLight", &VCRPlayer::DisplayLight);
    type.Field("PowerDiode", &VCRPlayer::PowerDiode);
    type.Field("PowerOffColor", &VCRPlayer::PowerOffColor);
    type.Field("PowerOnColor", &VCRPlayer::PowerOnColor);
    type.Field("RewindTimeWait", &VCRPlayer::RewindTimeWait);
    type.Field("RewindAfterTime", &VCRPlayer::RewindAfterTime);
    type.Field("InsertAnim", &VCRPlayer::InsertAnim);
    type.Field("EjectAnim", &VCRPlayer::EjectAnim);
    type.Field("TakeAnim", &VCRPlayer::TakeAnim);
    type.Field("LoadTapeSound", &VCRPlayer::LoadTapeSound);
    type.Field("StartPlaySound", &VCRPlayer::StartPlaySound);
    type.Field("RewindTapeSound", &VCRPlayer::RewindTapeSound);
    type.Field("StopSound", &VCRPlayer::StopSound);
    type.Field("EjectSound", &VCRPlayer::EjectSound);
    type.Field("TurnOn", &VCRPlayer::TurnOn);
    type.State("isOn", &VCRPlayer::isOn);
    type.State("isPlaying", &VCRPlayer::isPlaying);
    type.State("duration", &VCRPlayer::duration);
    type.State("canInsert", &VCRPlayer::canInsert);
    type.State("canEject", &VCRPlayer::canEject);
    type.State("isEjecting", &VCRPlayer::isEjecting);
    type.State("isRewinding", &VCRPlayer::isRewinding);
    type.State("isTapeEnded", &VCRPlayer::isTapeEnded);
    type.State("isStarted", &VCRPlayer::isStarted);
    type.Operation("PowerOnOff", &VCRPlayer::PowerOnOff);
    type.Operation("InsertTape", &VCRPlayer::InsertTape);
    type.Operation("PlayStopRewind", &VCRPlayer::PlayStopRewind);
    type.Operation("EjectTape", &VCRPlayer::EjectTape);
    type.Operation("OnTapeTake", &VCRPlayer::OnTapeTake);
    type.Operation("ResetPlayer", &VCRPlayer::ResetPlayer);
}

void VCRPlayer::OnStart() {
    if (!TV) return LogError("[VHS Player] Please assign VHS TV.");
    // The television reports time and the end of the tape through this pointer, and reports
    // nothing while it is null.
    TV->VCR = this;
    Anim = Find<ClipPlayer>();
    if (!Anim) LogError("[VHS Player] Could not find Animation component!");
    TurnOn ? PowerOnOff() : ShowPower();
}

// Ignored while the tape winds, because RewindTape and Eject write to the display and the
// television between their waits.
void VCRPlayer::PowerOnOff() {
    if (IsWinding()) return;
    isOn = !isOn;
    // A tape cut off in play counts as paused: isStopped blocks further time reports, and the next
    // press of play goes on with it.
    if (std::exchange(isPlaying, false)) isStopped = true;
    DisplayText(isStarted ? TextOnDisplay::Stop : TextOnDisplay::StandBy);
    SetCounter(duration);
    ShowPower();
    TV->SetInput(isOn);
}

void VCRPlayer::InsertTape() {
    const auto phrase = [](std::string_view text) { return Translate(text, text); };
    if (!isOn) return Duskard_GameManager::Instance()->AddMessage(phrase("Power ON VHS Player first!"));
    if (!canInsert) return;
    std::vector<std::string> tags;
    for (const VideoTape& known : VideoTapes) tags.push_back(known.ItemTag);
    Inventory::Instance()->OnInventorySelect({InvVideoTapeID}, tags, this, phrase("Select VideoTape to Insert"),
                                             phrase("You don't have any Video Tapes!"));
}

bool VCRPlayer::OnItemSelect(int ID, const CustomItemData& data) {
    if (VideoTapes.empty()) LogError("[VHS Player] Please set Video Tape settings!");
    const VideoTape* known = TapeTagged(data.Get(CustomItemData::tagKey).value_or(""));
    // The slot is checked again, since InsertTape checked it before the player chose. A refusal
    // leaves the deck unchanged.
    if (!known || !canInsert) return false;

    tape = known;
    tapeID = ID;
    tapeCID = known->ItemTag;
    tapeDescription = data.Get(CustomItemData::valueKey).value_or("");
    tapeTexPath = data.Get(CustomItemData::pathKey).value_or("");
    PutTapeInSlot();
    Start(Insert());
    return true;
}

// Points into VideoTapes, and tape keeps that pointer while a tape is in the slot, so the list
// must not change meanwhile. Of two entries with the same tag the first wins; an unknown tag gives
// null.
const VCRPlayer::VideoTape* VCRPlayer::TapeTagged(std::string_view tag) const {
    const auto found = std::ranges::find(VideoTapes, tag, &VideoTape::ItemTag);
    return found == VideoTapes.end() ? nullptr : &*found;
}

// Shared by OnItemSelect and OnLoad, which must set tape, tapeID and the item's strings first.
// These go onto the object in the slot, so the item taken out later carries the same data.
void VCRPlayer::PutTapeInSlot() {
    canInsert = isTapeEnded = false;
    InsertTrigger->SetEnabled(false);

    InteractiveItem& item = *VideoTapeObj;
    item.Object().SetActive(true);
    item.inventoryID = tapeID;
    item.itemHashtables = {{CustomItemData::valueKey, tapeDescription},
                           {CustomItemData::tagKey, tapeCID},
                           {CustomItemData::pathKey, tapeTexPath}};
    item.CreateCustomData(item.itemHashtables);
    item.Object().FindAllInChildren<MeshView>().back()->OwnMaterial().albedo =
        tape->VideoTapeTex ? tape->VideoTapeTex : DefaultTapeTex;
    LetTapeBeTaken(false);
}

void VCRPlayer::LetTapeBeTaken(bool allowed) const {
    VideoTapeObj->Find<Collider>()->SetEnabled(allowed);
    VideoTapeObj->SetEnabled(allowed);
}

Routine VCRPlayer::Insert() {
    constexpr float timeToPushIn = 0.5f;
    constexpr float timeToThread = 0.35f;
    co_await Seconds{timeToPushIn};
    co_await Animate(InsertAnim, LoadTapeSound);
    co_await Seconds{timeToThread};
    // isOn is read after the waits, because the power button still works during loading; a deck
    // that is off by now keeps its no-input still.
    TV->SetVideoSource(true, isOn);
    DisplayText(TextOnDisplay::Wait);
    SetCounter(0);
    // Set last, so the buttons stay dead until loading is over.
    canEject = true;
}

// The parameters are taken by value, because a coroutine lives on after the calling expression and
// a reference could dangle across the wait.
Routine VCRPlayer::Animate(std::string clip, Asset<AudioClip> sound) {
    PlaySound(sound);
    Anim->Play(clip);
    co_await Until([this] { return !Anim->IsPlaying(); });
}

void VCRPlayer::PlayStopRewind() {
    if (!TakesCommands()) return;
    if (isTapeEnded) {
        Start(RewindTape());
        return;
    }
    // Takes the old value of isPlaying, so it must come before the flip. On a fresh tape the first
    // press gives playing and not stopped, the second stopped and not playing.
    isStopped = isPlaying;
    isPlaying = !isPlaying;
    isStarted = true;
    DisplayText(isPlaying ? TextOnDisplay::Play : TextOnDisplay::Stop);
    isPlaying ? TV->PlayVideo(tape->Clip) : TV->PauseVideo();
    PlaySound(isPlaying ? StartPlaySound : StopSound);
}

void VCRPlayer::UpdateClipTime(double time) {
    // Once a tape is started the counter only moves forward: at 12, a report of 11.8 is dropped
    // and one of 13.4 gives 13. Reports during a pause or past the clip's length are dropped too.
    if (!tape || isStopped || (isStarted && time < duration) || time > tape->Clip->length) return;
    SetCounter(static_cast<int>(time));
}

// Clearing isPlaying keeps the television from calling again on the next frame, and isTapeEnded
// turns the next press of play into a rewind.
void VCRPlayer::OnTapeEnd() {
    isPlaying = false;
    isTapeEnded = true;
    SetPlayTitle("Rewind");
    DisplayText(TextOnDisplay::Stop);
    PlaySound(StopSound);
}

// Serves the play button and the first part of Eject. From 01:30, with the default waits, it takes
// 1 second and then 90 steps of 0.06 seconds, 6.4 seconds together. A counter at zero skips the
// waits.
Routine VCRPlayer::RewindTape() {
    isRewinding = true;
    isStopped = isPlaying = false;
    TV->SetOsdScreen(VCRTV::OSD::Rewind);
    if (duration > 0) {
        PlaySound(RewindTapeSound);
        co_await Seconds{RewindAfterTime};
        DisplayText(TextOnDisplay::Rewind);
    }
    while (duration > 0) {
        SetCounter(duration - 1);
        co_await Seconds{RewindTimeWait};
    }
    SetPlayTitle("Play");
    if (isStarted || isTapeEnded) PlaySound(StopSound);
    DisplayText(TextOnDisplay::StandBy);
    TV->SetOsdScreen(VCRTV::OSD::Zero);
    isRewinding = isTapeEnded = isStarted = false;
}

void VCRPlayer::EjectTape() {
    if (TakesCommands()) Start(Eject());
}

Routine VCRPlayer::Eject() {
    constexpr float timeToUnthread = 1;
    // Set before the rewind and kept after it: RewindTape clears isRewinding, but the buttons must
    // stay locked until the tape is out.
    isEjecting = true;
    DisplayText(TextOnDisplay::Stop);
    TV->PauseVideo();
    co_await RewindTape();
    co_await Seconds{timeToUnthread};
    co_await Animate(EjectAnim, EjectSound);
    FinishEjecting();
}

// The end state of an eject, which OnLoad enters directly. The tape can now be taken, but
// canInsert stays false until OnTapeTake empties the slot.
void VCRPlayer::FinishEjecting() {
    DisplayText(TextOnDisplay::StandBy);
    TV->SetVideoSource(false, isOn);
    LetTapeBeTaken(true);
    canEject = isEjecting = isStarted = false;
}

void VCRPlayer::OnTapeTake() {
    tape = nullptr;
    tapeID = noTape;
    tapeCID = tapeDescription = tapeTexPath = "";
    canInsert = true;
    InsertTrigger->SetEnabled(true);
    VideoTapeObj->inventoryID = noTape;
    VideoTapeObj->SetEnabled(false);
    VideoTapeObj->Object().SetActive(false);
    Anim->Play(TakeAnim);
}

void VCRPlayer::ResetPlayer() {
    isPlaying = isEjecting = isRewinding = isTapeEnded = isStarted = false;
}

void VCRPlayer::OnPauseEvent(bool isPaused) {
    if (VCRAudio) isPaused ? VCRAudio->Pause() : VCRAudio->Resume();
    // isPlaying stays set during the pause, so the same test lets the tape go on afterwards.
    // TakesCommands needs canEject, which is set only with a tape in, so tape is not null below.
    if (!isStarted || !isPlaying || isStopped || !TakesCommands()) return;
    isPaused ? TV->PauseVideo() : TV->PlayVideo(tape->Clip);
}

void VCRPlayer::DisplayText(TextOnDisplay text) {
    // In the order of TextOnDisplay, whose value is the index: Wait is 2 and gives the third text.
    constexpr const char* texts[] = {"STAND BY", "> PLAY", "Waiting", "Stop", "Eject", "Rewind"};
    StateText->text = texts[static_cast<int>(text)];
}

void VCRPlayer::SetCounter(int seconds) {
    duration = seconds;
    // 125 seconds give 02:05. Two digits are the least, not the most, so 6000 seconds give 100:00.
    TimeText->text = fmt::format("{:02}:{:02}", duration / secondsPerMinute, duration % secondsPerMinute);
}

// The diode and the lights may be left unassigned; the two texts may not.
void VCRPlayer::ShowPower() const {
    const Color color = isOn ? PowerOnColor : PowerOffColor;
    StateText->Object().SetActive(isOn);
    TimeText->Object().SetActive(isOn);
    if (PowerDiode) PowerDiode->OwnMaterial().emission = color;
    if (PowerDiodeLight) PowerDiodeLight->color = color;
    if (DisplayLight) DisplayLight->SetEnabled(isOn);
}

void VCRPlayer::SetPlayTitle(const std::string& phrase) const {
    PlayStopRewindTrigger->falseTitleID = phrase;
    PlayStopRewindTrigger->falseTitle = Translate(phrase, phrase);
}

void VCRPlayer::PlaySound(const Asset<AudioClip>& sound) const {
    if (!VCRAudio || !sound) return;
    // The deck has a single source, so a new sound takes the place of the last; that is how
    // StopSound ends the rewinding noise.
    VCRAudio->clip = sound;
    VCRAudio->Play();
}
