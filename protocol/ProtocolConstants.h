#pragma once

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
// character filter lets through, fixed lengths).
// PLACEHOLDERS: the lengths are fixed, the letters are not the real service's.
inline constexpr const char kEchoMarker[] = "qxdedootocevapqxz";      // 17 characters
inline constexpr const char kPermissionGrantedMarker[] = "qxizinq";    // 7 characters
inline constexpr const char kPermissionRevokedMarker[] = "qxiptlq";    // 7 characters
inline constexpr const char kBlockedMarker[] = "qxenglq";              // 7 characters
// The reserved control marker that a user's own private text may not carry (7 characters).
inline constexpr const char kControlMarker[] = "qxktrlq";
// The phrase that marks a private message as a notice of the program itself (17 characters).
inline constexpr const char kNoticePhrase[] = "qxdedobildirimqxz";

// Separators of public chat lines: between the nick and the text of another user's line and of
// the user's own line (3 characters each). PLACEHOLDERS.
inline constexpr const char kPublicSeparatorOthers[] = " > ";
inline constexpr const char kPublicSeparatorOwn[] = " : ";

// The separator between a room's name and the rest of its caption (2 characters). PLACEHOLDER.
inline constexpr const char kRoomNameSeparator[] = " (";

// The two words a nick may not contain (5 and 6 characters). PLACEHOLDERS.
inline constexpr const char kReservedNickWord1[] = "ADMIN";
inline constexpr const char kReservedNickWord2[] = "ISTRAT";

// The labels of a complaint's header (server label, room label). PLACEHOLDERS.
inline constexpr const char kComplaintServerLabel[] = "Sunucu: ";
inline constexpr const char kComplaintRoomLabel[] = "Oda: ";

static_assert(sizeof(kEchoMarker) - 1 == 17);
static_assert(sizeof(kPermissionGrantedMarker) - 1 == 7);
static_assert(sizeof(kPermissionRevokedMarker) - 1 == 7);
static_assert(sizeof(kBlockedMarker) - 1 == 7);
static_assert(sizeof(kControlMarker) - 1 == 7);
static_assert(sizeof(kNoticePhrase) - 1 == 17);
static_assert(sizeof(kPublicSeparatorOthers) - 1 == 3);
static_assert(sizeof(kPublicSeparatorOwn) - 1 == 3);
static_assert(sizeof(kRoomNameSeparator) - 1 == 2);
static_assert(sizeof(kReservedNickWord1) - 1 == 5);
static_assert(sizeof(kReservedNickWord2) - 1 == 6);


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
