/*
 * Each getter reads its setting again on every call and checks it before use, so an entry that
 * fails the check gives the default and no error. The challenge answer and the text scrambling are
 * plain calculations over their arguments and keep no state.
 */
#include "messenger/MessengerAyarlari.h"

#include "common/ServiceConfig.h"
#include "messenger/MessengerLog.h"
#include "protocol/ProtocolConstants.h"

namespace MessengerAyarlari {

QString adresHost()
{
    return ServiceConfig::value(QString::fromLatin1(kAdresHostKey), ServiceConfig::addressHost());
}

uint16_t adresPort()
{
    bool ok = false;
    // A missing entry yields a text that does not parse, so ok stays false and the default is
    // taken. The range test must come before the cast: 70000 would otherwise wrap to 4464.
    const int p = ServiceConfig::value(QString::fromLatin1(kAdresPortKey), QString()).toInt(&ok);
    return ok && p >= 1 && p <= 65535 ? uint16_t(p) : kAdresPortu;
}

QString istemciAnahtari()
{
    const QString v = ServiceConfig::value(QString::fromLatin1(kIstemciAnahtariKey), QString());
    if (v.size() == 26) {
        bool rakam = true;
        for (QChar c : v)
            rakam = rakam && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (rakam)
            return v;
    }
    return QString::fromLatin1(ProtocolConstants::kMessengerClientToken);
}

int32_t ChallengeCevabi(int32_t challenge)
{
    // Unsigned arithmetic wraps modulo 2^32, where a signed overflow would be undefined.
    const uint32_t c = uint32_t(challenge);
    const uint32_t a = (c * ProtocolConstants::kMessengerChallengeMul + ProtocolConstants::kMessengerChallengeAdd)
                       ^ ProtocolConstants::kMessengerChallengeXor;
    return int32_t(a);
}

std::optional<QString> XorWithRepeatedKey(const QString &text, const QString &key)
{
    if (key.isEmpty()) {
        qCWarning(lcMessenger) << "a text was to be scrambled with an empty key; refused";
        return std::nullopt;
    }
    QString sonuc = text;
    // With a key of three units, text unit 4 meets key unit 1. A second pass with the same key
    // restores the text.
    for (qsizetype i = 0; i < sonuc.size(); ++i)
        sonuc[i] = QChar(char16_t(sonuc[i].unicode() ^ key[i % key.size()].unicode()));
    return sonuc;
}

} // namespace MessengerAyarlari
