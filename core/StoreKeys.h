#pragma once
// The keys of the persistent key-value store (engine::Store) that the app reads and writes, grouped by
// the subsystem that owns each key; other subsystems may read them. Below them, the named values of
// the keys whose numbers stand for a screen or a route. Plain constants; nothing to own.
//
// Absent keys read as 0 or "" unless a caller passes another default. Values stored in the past stay
// readable: a key's text never changes once it shipped.

#include <string_view>

namespace plimmo {

struct StoreKeys {
    // ---- app core
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view MusicVolume = "Music Volume"; // float, 0 to 1
    static constexpr std::string_view SfxVolume = "SFX Volume";     // float, 0 to 1
    static constexpr std::string_view Mute = "Mute";                // int, 1 = music muted
    // The slime lists: JSON of an APIProfilePlimmo whose data is the list.
    static constexpr std::string_view DevicePlimmo = "DevicePlimmo"; // the own list
    static constexpr std::string_view SavedPlimmo = "SavedPlimmo";   // saved from the community
    static constexpr std::string_view DeviceFavoritePlimmo = "DeviceFavoritePlimmo"; // a PlimmoCategories
    // Where a stored list that does not parse is kept aside: its key followed by this.
    static constexpr std::string_view UnreadableSuffix = "Unreadable";
    static constexpr std::string_view NextPlimmoId = "ID"; // int, the counter of new slime ids, from 0
    // The upload queue: "unSave" slots used, each "Save-" + n holding a PlimmoJson or "" once cleared.
    static constexpr std::string_view UnsavedCount = "unSave";
    static constexpr std::string_view UnsavedSlotPrefix = "Save-";
    static constexpr std::string_view Stats = "Stats"; // JSON of the main StatsHolder

    // ---- slime play
    static constexpr std::string_view FingerAction = "FActionId"; // int, the finger effect picked
    // int: the preview shot counter; after a merge of the own list, the number of own slimes.
    static constexpr std::string_view Preview = "Preview";

    // ---- screens
    // JSON of the current slime, written by every open.
    static constexpr std::string_view CurrentSlime = "NPlimmo";
    // JSON of the last catalogue slime that opened unlocked; only its being non-empty is read.
    static constexpr std::string_view LandingPage = "LandingPage";
    static constexpr std::string_view FirstGameOpen = "FirstGameOpen"; // int, 1 once a slime opened
    static constexpr std::string_view Saved = "Saved";                 // int, a SlimeSource
    // int, 1: closing a slime returns to the profile page itself instead of its slime list.
    static constexpr std::string_view ProfileBack = "profileBack";
    // int, 1: the next opening of the profile opens its own-slime list (and resets the key).
    static constexpr std::string_view ProfileBackToOwnSlimes = "profileback1";
    static constexpr std::string_view CanSave = "CanSave";              // int, 1: the header offers saving
    static constexpr std::string_view CanShare = "CanShare";            // int, 1: the header offers sharing
    static constexpr std::string_view MultiBack = "MultiBack";          // int, a ReturnScreen
    static constexpr std::string_view FBMulti = "FBMulti";              // int, a FacebookRoute
    static constexpr std::string_view AcceptedTerms = "accepted-terms"; // int, 1 once accepted
    static constexpr std::string_view ShowWelcomeSlime = "ShowWelcomeSlime"; // int, 1 once opened this launch
    static constexpr std::string_view Rate = "Rate"; // int, the rate-us progress: 0, 1, 2

    // ---- online services
    static constexpr std::string_view DeviceRegistered = "Init"; // int, 1 once the backend knows the device

    // ---- economy
    // The enciphered player profile, and where an unreadable one is kept aside.
    static constexpr std::string_view PlayerProfile = "PlayerProfile";
    static constexpr std::string_view PlayerProfileUnreadable = "PlayerProfileUnreadable";
    static constexpr std::string_view PlimmoOfTheDay = "PD"; // "identifier^date"
};

// The values of StoreKeys::MultiBack: the screen to land on when the main scene comes back from a
// match. Any other value lands through the login route.
enum class ReturnScreen : int {
    None = -1, // no return from a match
    Home = 0,
    OwnSlimes = 2,
    Community = 3,
    SavedSlimes = 5,
    Profile = 6, // the profile page with both of its slime strips rebuilt
};

// The values of StoreKeys::Saved: the list the open slime came from, for the way back.
enum class SlimeSource : int {
    Catalogue = -1, // home or a catalogue strip
    OwnList = 0,
    SavedList = 1, // saved from the community
};

// The values of StoreKeys::FBMulti: created as NotLanded, Pending when the match scene took the
// Facebook route, Landed after the first landing that followed a return from a match.
enum class FacebookRoute : int {
    NotLanded = -1,
    Landed = 0,
    Pending = 1,
};

} // namespace plimmo
