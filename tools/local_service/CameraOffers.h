#pragma once

// The camera offers waiting for their answer, for a game server's chat rooms and the messenger
// alike: a camera link is made only when one side offered and the other accepted, so an answer
// is taken only against an offer of the nick it answers. At most perNick offers from one nick
// wait (a newer one takes the oldest one's place), each for lifeMs on the service's clock; an
// answer takes its offer, and the offers of a nick who goes go with him. Plain values; the
// service's thread.

#include <QHash>
#include <QString>

#include <cstdint>

namespace localsvc {

class CameraOffers
{
public:
    CameraOffers(qsizetype perNick, int64_t lifeMs) : m_perNick(perNick), m_lifeMs(lifeMs) {}

    // An offer of his camera from one nick to another, made at nowMs.
    void keep(const QString &from, const QString &to, int64_t nowMs);
    // Whether such an offer waits at nowMs.
    bool open(const QString &from, const QString &to, int64_t nowMs) const;
    // Takes the offer an answer answers; false when none waits.
    bool take(const QString &from, const QString &to, int64_t nowMs);
    // A nick went: his offers and those made to him are forgotten.
    void forget(const QString &nick);
    // Offers kept now.
    qsizetype size() const;

private:
    struct Offer
    {
        int64_t atMs = 0;
        uint64_t number = 0; // in the order the offers were made
    };
    qsizetype m_perNick;
    int64_t m_lifeMs;
    QHash<QString, QHash<QString, Offer>> m_offers; // offerer -> the nicks offered to
    uint64_t m_number = 0;
};

} // namespace localsvc
