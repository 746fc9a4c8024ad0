#pragma once

#include "game/core/pause_event.h"
#include "game/inventory/item_interfaces.h"
#include "game/prelude.h"
#include "game/save/saveable.h"
#include "game/world/lamp_colors.h"

class InteractiveItem;
class UIObjectInfo;
class VCRTV;

namespace engine {
struct VideoClip;
class WorldText;
}  // namespace engine

/// A tape player. It takes a tape from the inventory, plays it on its television, rewinds it and gives it back. Its
/// buttons are objects of their own, bound to the operations here.
class VCRPlayer : public Component, public IItemSelect, public IPauseEvent, public ISaveable {
public:
    enum class TextOnDisplay { StandBy, Play, Wait, Stop, Eject, Rewind };

    struct VideoTape {
        std::string ItemTag;  ///< The "Tag" in the item's custom data.
        Asset<Texture> VideoTapeTex;
        Asset<VideoClip> Clip;

        static void Describe(Type<VideoTape>& type);
    };

    std::vector<VideoTape> VideoTapes;
    int InvVideoTapeID = 0;
    Ref<VCRTV> TV;
    Ref<Collider> InsertTrigger;
    Ref<UIObjectInfo> PlayStopRewindTrigger;
    Ref<SoundSource> VCRAudio;
    Ref<InteractiveItem> VideoTapeObj;  ///< The tape in the slot. Its label is its last mesh.
    Asset<Texture> DefaultTapeTex;
    Ref<WorldText> StateText, TimeText;
    Ref<Light> PowerDiodeLight, DisplayLight;
    Ref<MeshView> PowerDiode;
    Color PowerOffColor = lamp::red;
    Color PowerOnColor = lamp::green;
    float RewindTimeWait = 0.06f;  ///< Seconds for each second on the counter.
    float RewindAfterTime = 1;     ///< Seconds before the counter starts back.
    std::string InsertAnim, EjectAnim, TakeAnim;
    Asset<AudioClip> LoadTapeSound, StartPlaySound, RewindTapeSound, StopSound, EjectSound;
    bool TurnOn = false;

    bool isOn = false;
    bool isPlaying = false;

    static void Describe(Type<VCRPlayer>& type);

    void PowerOnOff();
    void InsertTape();
    void PlayStopRewind();
    void EjectTape();
    void OnTapeTake();
    void ResetPlayer();

    /// For the television.
    void UpdateClipTime(double time);
    void OnTapeEnd();
    /// The tape in it has been played, and not rewound since.
    bool IsStarted() const { return isStarted; }

    bool OnItemSelect(int ID, const CustomItemData& data) override;
    void OnPauseEvent(bool isPaused) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    static constexpr int noTape = -1;
    static constexpr int secondsPerMinute = 60;

    void OnStart() override;
    bool IsWinding() const { return isEjecting || isRewinding; }
    bool TakesCommands() const { return isOn && canEject && !IsWinding(); }
    const VideoTape* TapeTagged(std::string_view tag) const;
    void PutTapeInSlot();
    void LetTapeBeTaken(bool allowed) const;
    Routine Insert();
    Routine RewindTape();
    Routine Eject();
    void FinishEjecting();
    Routine Animate(std::string clip, Asset<AudioClip> sound);
    void RestoreStartedTape(const SavedBlock& block);

    void DisplayText(TextOnDisplay text);
    void SetCounter(int seconds);
    void ShowPower() const;
    void SetPlayTitle(const std::string& phrase) const;
    void PlaySound(const Asset<AudioClip>& sound) const;

    Ref<ClipPlayer> Anim;
    const VideoTape* tape = nullptr;
    int tapeID = noTape;
    std::string tapeCID, tapeDescription, tapeTexPath;  ///< The item's "Tag", "Value" and "Path".
    int duration = 0;                                   ///< Whole seconds on the counter.
    bool canInsert = true;
    bool canEject = false;  ///< A tape is all the way in.
    bool isEjecting = false;
    bool isRewinding = false;
    bool isStopped = false;
    bool isTapeEnded = false;
    bool isStarted = false;
};
