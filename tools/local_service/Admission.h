#pragma once

// Who gives up a place when a newcomer needs one, for the game servers and the messenger alike.
// A connection that has not logged in is in one of two pools: bare (it has not passed the login
// challenge) or at the login form (it passed the challenge and has not logged in yet). Each pool
// has a bound per address and in all; a newcomer past a bound takes the place of somebody in the
// same pool, chosen here:
// - Bare: the one the service has waited on longest since its last step (opened, sent its key,
//   was asked the challenge), then the one that got least far, then the oldest. A real client
//   takes each step at once, so its fresh connection is never the one silent longest while an
//   older connection sits silent beside it, however far that one got.
// - At the login form: only a place held longer than the hold time (the time a person takes to
//   type a login) is given up, of the address that holds the most places first, the one held
//   longest first. While every place is younger than that, the newcomer is taken beyond the
//   bound, up to kYoungStretch times it; only past that does the newcomer go. So connections
//   that sit there keep no member out: an idle place yields to him, the places of those who
//   came back as he came stretch to take him, and his own place is his while he types. Keeping
//   him out takes more connections than the stretched bound, each brought back the moment it
//   goes, for as long as that goes on. Where a client logs in at once after the challenge (the
//   messenger), the hold time is nought: the place waited on longest goes, and nobody is
//   refused.
// Plain functions over a snapshot the caller makes; the service's thread.

#include <QString>

#include <cstdint>
#include <vector>

namespace localsvc {

struct WaitingPlace
{
    QString address;
    // How far a bare connection got: 0 nothing, 1 its key, 2 the challenge asked.
    int progress = 0;
    // On the service's clock: a bare connection's last step; a place at the form: when its
    // connection passed the challenge.
    int64_t sinceMs = 0;
    // Arrival order (the connection's number).
    int order = 0;
};

class Admission
{
public:
    // While every place at the login form is younger than the hold time, its bounds stretch to
    // this many times themselves.
    static constexpr int kYoungStretch = 2;
    // The index of the bare connection that gives up its place (of `address` alone when one is
    // given); -1 when there is none.
    static int bareToGiveUp(const std::vector<WaitingPlace> &bare, const QString *address);
    // The index of the place at the login form given up for a newcomer: of `address` alone when
    // one is given, else of the address that holds the most places first; only a place held at
    // least holdMs by nowMs. -1 when there is none.
    static int formPlaceToGiveUp(const std::vector<WaitingPlace> &atForm, const QString *address, int64_t nowMs,
                                 int64_t holdMs);
};

} // namespace localsvc
