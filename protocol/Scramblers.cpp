/*
 * Reversible shifts that work on code-page bytes, and a digit-wise exclusive-or that answers a
 * login challenge.
 */
#include "protocol/Scramblers.h"

#include "protocol/ProtocolConstants.h"
#include "protocol/WireEncoding.h"

QString SwapEndsShiftUp(const QString &text)
{
    QString out = text;
    // Lengths of 256 and 257 give 0 and 1, so such texts also come back unchanged.
    const qsizetype m = out.size() % 256;
    if (m < 2)
        return out;
    std::swap(out[0], out[m - 1]);
    // The byte sum wraps: 254 plus 3 becomes 1. Characters from m on stay as they were.
    for (qsizetype i = 0; i < m; ++i)
        out[i] = CodePageByteToChar(uint8_t(CharToCodePageByte(out.at(i)) + ProtocolConstants::kSwapEndsShift));
    return out;
}

namespace {

QString reverseShift(const QString &text, int delta)
{
    // Here the characters past m are dropped: 300 characters give 44, and 256 give an empty text.
    const qsizetype m = text.size() % 256;
    QString out;
    out.reserve(m);
    for (qsizetype i = m - 1; i >= 0; --i) {
        const uint8_t low = uint8_t(text.at(i).unicode() & 0xFF);
        out.append(CodePageByteToChar(uint8_t(low + delta)));
    }
    return out;
}

} // namespace

QString ReverseShiftUp(const QString &text) { return reverseShift(text, ProtocolConstants::kReverseShift); }

QString ReverseShiftDown(const QString &text) { return reverseShift(text, -int(ProtocolConstants::kReverseShift)); }

QString XorDigitsAnswer(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    QString answer;
    answer.reserve(a.size() * 2);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar ca = a.at(i);
        // B repeats when shorter: A 739 with B 52 gives 7^5=2, 3^2=1, 9^5=12, joined as 2112.
        const QChar cb = b.at(i % b.size());
        const char16_t ua = ca.unicode();
        const char16_t ub = cb.unicode();
        if (ua < u'0' || ua > u'9' || ub < u'0' || ub > u'9')
            return QString();
        answer += QString::number((ua - u'0') ^ (ub - u'0'));
    }
    return answer;
}
