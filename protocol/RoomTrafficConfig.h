#pragma once

// Fixed texts of the room traffic (login forms, chat filters, private notices, complaints) that
// every client of the service must share. The words that ProtocolConstants.h already holds
// (markers and separators as small codes, reserved nick words, complaint labels, the room-name
// separator) are taken from there, so each value lives in exactly one place; the rest are defined here.
//
// All are PLACEHOLDERS of this code base (the real service's words are not known to it); they
// are plain texts, not secrets. The loopback fake service of the test tree reads this header.

#include "protocol/ProtocolConstants.h"
#include "protocol/WireEncoding.h"

#include <QString>

#include <array>

namespace RoomTrafficConfig {

// ---- Private notices ----
// The markers and separators are built here, at run time, from their small codes
// (CharFromSmallCode); none is kept as text.
//
// The control text that the private-notice sender writes for notice kind 1, 2 or 3 (7
// characters); the receiving client recognises them as the permission-granted,
// permission-revoked and blocked markers. Empty for another kind.
inline QString NoticeMarker(int tur)
{
    switch (tur) {
    case 1: return TextFromSmallCodes(ProtocolConstants::kPermissionGrantedMarkerCodes);
    case 2: return TextFromSmallCodes(ProtocolConstants::kPermissionRevokedMarkerCodes);
    case 3: return TextFromSmallCodes(ProtocolConstants::kBlockedMarkerCodes);
    default: return QString();
    }
}
inline QString EchoMarker() { return TextFromSmallCodes(ProtocolConstants::kEchoMarkerCodes); }
inline QString ControlMarker() { return TextFromSmallCodes(ProtocolConstants::kControlMarkerCodes); }
inline QString NoticePhrase() { return TextFromSmallCodes(ProtocolConstants::kNoticePhraseCodes); }

// ---- Public chat lines ----
// Between the nick and the text of another user's line, and of the user's own line. The two
// must differ so the user can tell his own lines apart.
inline QString PublicSeparatorOthers() { return TextFromSmallCodes(ProtocolConstants::kPublicSeparatorOthersCodes); }
inline QString PublicSeparatorOwn() { return TextFromSmallCodes(ProtocolConstants::kPublicSeparatorOwnCodes); }
static_assert(ProtocolConstants::kPublicSeparatorOwnCodes != ProtocolConstants::kPublicSeparatorOthersCodes,
              "the own-line separator must differ from the other-sender separator");

// ---- Rooms ----
inline constexpr const char *kRoomNameSeparator = ProtocolConstants::kRoomNameSeparator;

// ---- Nicks and e-mail addresses of the sign-up form ----
inline constexpr const char *kReservedNickWord1 = ProtocolConstants::kReservedNickWord1;
inline constexpr const char *kReservedNickWord2 = ProtocolConstants::kReservedNickWord2;
// Fragments an e-mail address may not contain (compared with the address as passed; callers
// pass it upper-cased). PLACEHOLDERS.
inline constexpr std::array<const char *, 5> kBlockedEmailFragments = {
        "@MAILINATOR.", "@YOPMAIL.", "@TEMPMAIL.", "@GUERRILLAMAIL.", "@10MINUTEMAIL.",
};
// The beginning an address may not have. PLACEHOLDER.
inline constexpr const char kBlockedEmailPrefix[] = "NOREPLY";
// The one domain kept as plain text. PLACEHOLDER.
inline constexpr const char kBlockedEmailDomain[] = "@EXAMPLE.INVALID";

// ---- Advert filter ----
// The 14 words (3 to 7 characters, upper case) whose presence in an upper-cased chat text
// counts as advertising. PLACEHOLDERS.
inline constexpr std::array<const char *, 14> kAdvertWords = {
        "WWW",   "HTTP",  ".COM",  ".NET",   ".ORG",  "NOKTA", "SITEM",
        "TIKLA", "LINKE", "ADRESE", "GIRIN", "BEDAVA", "KAZANC", "DAVETK",
};
// The single letters that alone count as advertising (after upper-casing and trimming).
inline constexpr const char kAdvertSingleLetters[] = "ACNSWR";

// ---- Complaints ----
inline constexpr const char *kComplaintServerLabel = ProtocolConstants::kComplaintServerLabel;
inline constexpr const char *kComplaintRoomLabel = ProtocolConstants::kComplaintRoomLabel;

} // namespace RoomTrafficConfig
