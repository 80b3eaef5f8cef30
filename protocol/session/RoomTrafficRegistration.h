#pragma once

// Plugs the handlers of the login answers, the room population and the room messages into a
// session's dispatcher table, by entry name. The handlers that need state across packets (the
// time stamp shared by the entries of one nick list, the per-nick limit of automatic answers)
// share one TOdaTrafigiDurumu, held by the registered handlers themselves.

#include "common/MemoryStream.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TDMBaglantiIsleri;
class TPaketDagitici;

struct TOdaTrafigiAyarlari
{
    // A nick's automatic-answer requests raise the automatic-answer event at most once
    // in this many ms, so two clients cannot keep answering each other.
    int64_t otomatikCevapAraligiMs = 5000;
    // Monotonic ms; unset: the session's clock.
    std::function<int64_t()> saat;
};

class TOdaTrafigiDurumu
{
public:
    explicit TOdaTrafigiDurumu(TOdaTrafigiAyarlari ayarlar = {}) : m_ayarlar(std::move(ayarlar)) {}

    int64_t Simdi(const TDMBaglantiIsleri &dmb) const;
    // True (and remembered) when the nick may raise the automatic-answer event now.
    bool OtomatikCevapIzinli(const TDMBaglantiIsleri &dmb, const QString &nick);

    // The time stamp of the nick list being received (0 = none).
    int64_t zNow = 0;
    // Own-profile fields the session module does not hold itself.
    uint8_t profilimvarmi = 0;
    QString IPim;
    uint8_t GeneleYazmakYok = 0;

private:
    TOdaTrafigiAyarlari m_ayarlar;
    QHash<QString, int64_t> m_sonCevap;
};

// Plugs every handler in with default settings.
void RegisterRoomTrafficHandlers(TPaketDagitici &dagitici);
// The same with settings; returns the shared state (tests look at it).
std::shared_ptr<TOdaTrafigiDurumu> RegisterRoomTrafficHandlers(TPaketDagitici &dagitici, TOdaTrafigiAyarlari ayarlar);
