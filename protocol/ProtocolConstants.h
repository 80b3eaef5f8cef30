#pragma once

#include <array>
#include <cstdint>

// Values that this client and the service's servers (or other clients) must agree on, and that
// are not addresses. They are PLACEHOLDERS: the real service's values are not known to this
// code base, so a deployment against a real server replaces them here, in one place. The
// loopback fake service of the test tree reads the same header.
//
// None of them is a secret: they are fixed texts and shifts that travel in every client.
namespace ProtocolConstants {

// Added (modulo 256) to each small code before CharFromSmallCode maps it through the code page;
// the session module assembles a few fixed texts from arrays of such codes. PLACEHOLDER.
inline constexpr int kSmallCodeOffset = 32;

// The amount every character is moved up in the code page by SwapEndsShiftUp (the session-key
// announcement and the registered login's password field). The server moves it back down.
inline constexpr uint8_t kSwapEndsShift = 3; // PLACEHOLDER

// The amount shared by ReverseShiftUp and ReverseShiftDown (passwords kept by older settings
// files). PLACEHOLDER.
inline constexpr uint8_t kReverseShift = 5;

// Markers of the private-notice protocol: clients send each other notices as ordinary private
// messages whose text contains one of these words (plain ASCII letters that the private-line
// character filter lets through, fixed lengths). Like the public separators below they are kept
// only as small codes (a character's code-page byte minus kSmallCodeOffset) and built at run
// time by CharFromSmallCode (RoomTrafficConfig); the program stores none of them as text.
// PLACEHOLDERS: the lengths are fixed, the letters are not the real service's.
inline constexpr std::array<uint8_t, 17> kEchoMarkerCodes = {81, 88, 68, 69, 68, 79, 79, 84, 79, 67, 69, 86, 65, 80, 81, 88, 90};
inline constexpr std::array<uint8_t, 7> kPermissionGrantedMarkerCodes = {81, 88, 73, 90, 73, 78, 81};
inline constexpr std::array<uint8_t, 7> kPermissionRevokedMarkerCodes = {81, 88, 73, 80, 84, 76, 81};
inline constexpr std::array<uint8_t, 7> kBlockedMarkerCodes = {81, 88, 69, 78, 71, 76, 81};
// The reserved control marker that a user's own private text may not carry (7 characters).
inline constexpr std::array<uint8_t, 7> kControlMarkerCodes = {81, 88, 75, 84, 82, 76, 81};
// The phrase that marks a private message as a notice of the program itself (17 characters).
inline constexpr std::array<uint8_t, 17> kNoticePhraseCodes = {81, 88, 68, 69, 68, 79, 66, 73, 76, 68, 73, 82, 73, 77, 81, 88, 90};

// Separators of public chat lines: between the nick and the text of another user's line and of
// the user's own line (3 characters each, as small codes). PLACEHOLDERS.
inline constexpr std::array<uint8_t, 3> kPublicSeparatorOthersCodes = {0, 30, 0};
inline constexpr std::array<uint8_t, 3> kPublicSeparatorOwnCodes = {0, 26, 0};

// The separator between a room's name and the rest of its caption (2 characters). PLACEHOLDER.
inline constexpr const char kRoomNameSeparator[] = " (";

// The two words a nick may not contain (5 and 6 characters). PLACEHOLDERS.
inline constexpr const char kReservedNickWord1[] = "ADMIN";
inline constexpr const char kReservedNickWord2[] = "ISTRAT";

// The labels of a complaint's header (server label, room label). PLACEHOLDERS.
inline constexpr const char kComplaintServerLabel[] = "Sunucu: ";
inline constexpr const char kComplaintRoomLabel[] = "Oda: ";

static_assert(sizeof(kRoomNameSeparator) - 1 == 2);
static_assert(sizeof(kReservedNickWord1) - 1 == 5);
static_assert(sizeof(kReservedNickWord2) - 1 == 6);


// After a player's connection drops in a running game, his seat is his for this long: his
// client sits him there again on its own and takes back the points the drop cost him, and the
// server keeps the seat for nobody else. Not a placeholder: the client's own fixed window.
inline constexpr int kDroppedSeatKeptMs = 80000;

// The messenger connection. The client token is a fixed text of 26 decimal digits that the
// messenger server also knows; the session key is scrambled with it (exclusive or, the token
// repeated). The challenge rule turns the server's 4-byte challenge c into the answer
// ((c * kMessengerChallengeMul + kMessengerChallengeAdd) xor kMessengerChallengeXor), all in
// unsigned 32-bit arithmetic. PLACEHOLDERS: a deployment sets the real service's values (the
// token can also come from the settings, see messenger/MessengerAyarlari.h).
inline constexpr const char kMessengerClientToken[] = "10183749205617384920561738"; // 26 digits
inline constexpr uint32_t kMessengerChallengeMul = 2654435761u;
inline constexpr uint32_t kMessengerChallengeAdd = 101u;
inline constexpr uint32_t kMessengerChallengeXor = 0x5A5AA5A5u;
static_assert(sizeof(kMessengerClientToken) - 1 == 26);

} // namespace ProtocolConstants
