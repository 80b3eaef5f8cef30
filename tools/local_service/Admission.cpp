/*
 * Picks the waiting connection that yields its place. Both functions scan a snapshot once and keep
 * the index of the lowest rank, a tuple in which a later field counts only when the earlier ones
 * tie.
 */
#include "tools/local_service/Admission.h"

#include <QHash>

#include <tuple>

namespace localsvc {

int Admission::bareToGiveUp(const std::vector<WaitingPlace> &bare, const QString *address)
{
    int gives = -1;
    for (int i = 0; i < int(bare.size()); ++i) {
        const WaitingPlace &w = bare[size_t(i)];
        if (address && w.address != *address)
            continue;
        const auto rank = [](const WaitingPlace &p) { return std::tuple(p.sinceMs, p.progress, p.order); };
        if (gives < 0 || rank(w) < rank(bare[size_t(gives)]))
            gives = i;
    }
    return gives;
}

int Admission::formPlaceToGiveUp(const std::vector<WaitingPlace> &atForm, const QString *address, int64_t nowMs,
                                 int64_t holdMs)
{
    // Counted over the whole pool, so places still too young to be given up weigh on their address
    // too.
    QHash<QString, int> held;
    for (const WaitingPlace &w : atForm)
        ++held[w.address];
    int gives = -1;
    for (int i = 0; i < int(atForm.size()); ++i) {
        const WaitingPlace &w = atForm[size_t(i)];
        // With holdMs 3000 at nowMs 5000, a place held since 2000 can go and one held since 2001
        // cannot.
        if ((address && w.address != *address) || nowMs - w.sinceMs < holdMs)
            continue;
        // The address holding the most places first, then the place held longest, the oldest.
        const auto rank = [&held](const WaitingPlace &p) { return std::tuple(-held.value(p.address), p.sinceMs, p.order); };
        if (gives < 0 || rank(w) < rank(atForm[size_t(gives)]))
            gives = i;
    }
    return gives;
}

} // namespace localsvc
