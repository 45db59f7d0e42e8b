#pragma once
// Tells the player that their progress cannot be saved. It goes through the device's
// notifications, which reach them whatever screen is open (and none needs to exist for it).

namespace Kiln::SaveData::SaveFailureNotice {

// Failed saves in a row before the player is told, once for each such run of failures.
inline constexpr int FailuresBeforeTelling = 3;
// Beside the ids of the local notification kinds (1 and 2).
inline constexpr int NotificationId = 3;
inline constexpr const char* Title = "保存できませんでした";
inline constexpr const char* Message =
    "ゲームの進み具合を保存できませんでした。空き容量を確かめてください。"
    "次に保存するときにもう一度試します。";

void Show();

}  // namespace Kiln::SaveData::SaveFailureNotice
