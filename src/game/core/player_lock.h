#pragma once

/// The cameras that a change of blur applies to.
enum class BlurredCameras { None, Main, Arms, Both };

/// While the sticky lock is held, other requests change only the cursor and the blur.
enum class StickyLock { Leave, Take, Release };

/// A request to take the controls from the player, or to give them back.
struct PlayerLock {
    bool Controller = false;  ///< The player may move, look and use held items.
    bool CursorVisible = false;
    BlurredCameras BlurLevel = BlurredCameras::None;
    bool BlurEnable = false;
    bool ResetBlur = false;  ///< Sharpen both cameras before blurring.
    StickyLock ForceLockLevel = StickyLock::Leave;
};

namespace locks {

/// For the pause menu and the inventory.
inline constexpr PlayerLock menuOpened{.CursorVisible = true, .BlurLevel = BlurredCameras::Both, .BlurEnable = true};
inline constexpr PlayerLock menuClosed{.Controller = true, .BlurLevel = BlurredCameras::Both};

inline constexpr PlayerLock dead{.CursorVisible = true};

/// For a scene change, a cutscene, and while the mouse moves a held object or a door.
inline constexpr PlayerLock frozen{};
inline constexpr PlayerLock released{.Controller = true};

inline constexpr PlayerLock examineBegins{
    .BlurLevel = BlurredCameras::Main, .BlurEnable = true, .ResetBlur = true, .ForceLockLevel = StickyLock::Take};
inline constexpr PlayerLock examineEnds{
    .Controller = true, .BlurLevel = BlurredCameras::Main, .ForceLockLevel = StickyLock::Release};

}  // namespace locks
