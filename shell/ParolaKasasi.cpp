/*
 * Enciphers a password into a text value and opens it again with a key held in a file. Sakla gets
 * the key through anahtar(true), which may make one, while Ac uses anahtar(false), which only
 * reads. Both bind the nick in through ekVeri and must agree on the layout: the prefix, then
 * nonce, ciphertext and tag in base64. The key is kept in m_anahtar after its first use. Failures
 * on either path end in an empty string, so callers need no other error check.
 */
#include "shell/ParolaKasasi.h"
#include "shell/ShellLog.h"

#include "common/DosyaYazici.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

// Sizes in bytes for AES-256-GCM: key, nonce and tag. Stored values are cut apart by the last two,
// so changing them makes existing values unreadable.
constexpr int kAnahtarBoyu = 32;
constexpr int kNonceBoyu = 12;
constexpr int kEtiketBoyu = 16;
// Marks the format of the value. A changed layout needs a new prefix, so that old values are told
// apart and not misread.
const QLatin1String kOnEk("v1:");

// Associated data is authenticated but not stored. Any change to this text or to the nick's
// spelling, letter case included, makes older values fail to open.
QByteArray ekVeri(const QString &nick) { return QByteArray("dedo-pw:") + nick.toUtf8(); }

struct CtxSil
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxSil>;

} // namespace

QByteArray GuvenliRastgeleBaytlar(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    // The buffer starts uninitialised, so it is returned only when RAND_bytes reports success.
    // Callers compare the size with what they asked for.
    if (n <= 0 || RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n) != 1)
        return QByteArray();
    return b;
}

TDosyaAnahtarliParolaKasasi::TDosyaAnahtarliParolaKasasi(const QString &anahtarDosyasi) : m_dosya(anahtarDosyasi) {}

QString TDosyaAnahtarliParolaKasasi::VarsayilanAnahtarDosyasi()
{
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (klasor.isEmpty())
        klasor = QDir::homePath() + QStringLiteral("/.dedo101");
    return QDir(klasor).filePath(QStringLiteral("parola.key"));
}

// Looks for the key in memory, then in the file, and only then makes a new one if olustur is set.
// A new key cannot open values made with an earlier one.
QByteArray TDosyaAnahtarliParolaKasasi::anahtar(bool olustur)
{
    if (m_anahtar.size() == kAnahtarBoyu)
        return m_anahtar;
    QFile f(m_dosya);
    bool bozuk = false;
    if (f.open(QIODevice::ReadOnly)) {
        // A key file is 64 hexadecimal digits; anything much larger is not one.
        const QByteArray k = QByteArray::fromHex(f.read(1024).trimmed());
        // The decoded size decides: 64 digits give 32 bytes, while an empty or cut file gives
        // fewer and counts as damaged.
        if (k.size() == kAnahtarBoyu) {
            m_anahtar = k;
            return m_anahtar;
        }
        bozuk = true;
        // Logged once per object, since later calls would read the same damaged file again.
        if (!m_bozukBildirildi) {
            m_bozukBildirildi = true;
            qCWarning(lcShell) << "The password key file is damaged; saved passwords cannot be opened:" << m_dosya;
        }
    }
    // Opening a stored value stops here: a key made now could not open it.
    if (!olustur)
        return QByteArray();
    if (bozuk) {
        // The damaged file is kept aside (it may still be repaired by hand), never overwritten.
        f.close();
        // The time down to the millisecond keeps the name apart from copies set aside earlier.
        const QString kenar = m_dosya + QStringLiteral(".bozuk-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        // If the rename fails, the damaged file is still in place, and writing a new key would
        // destroy it.
        if (!QFile::rename(m_dosya, kenar)) {
            qCWarning(lcShell) << "The damaged password key file could not be kept aside; no new key is made";
            return QByteArray();
        }
        qCWarning(lcShell) << "The damaged password key file was kept aside as" << kenar;
    }
    const QByteArray k = GuvenliRastgeleBaytlar(kAnahtarBoyu);
    if (k.size() != kAnahtarBoyu) {
        qCWarning(lcShell) << "The random source gave no key for the password store";
        return QByteArray();
    }
    const QFileInfo info(m_dosya);
    QDir().mkpath(info.absolutePath());
    // Limits the folder to its owner before the key is written into it. This applies to a folder
    // that already existed too.
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Written whole, synced and renamed into place: a full disk leaves no empty key file behind
    // (which would read as damaged), and the caller remembers no password.
    QString neden;
    if (!DosyayiGuvenliYaz(m_dosya, k.toHex(), &neden)) {
        qCWarning(lcShell) << "The password store's key file cannot be written:" << m_dosya << neden;
        return QByteArray();
    }
    QFile::setPermissions(m_dosya, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qCDebug(lcShell) << "The password store made a new key in" << m_dosya;
    // Remembered only after the file was written, so no password is enciphered with a key that
    // would be lost at exit.
    m_anahtar = k;
    return m_anahtar;
}

QString TDosyaAnahtarliParolaKasasi::Sakla(const QString &nick, const QString &parola)
{
    if (parola.isEmpty())
        return QString();
    const QByteArray k = anahtar(true);
    // A new nonce for each save: GCM must not use one twice under the same key. The same password
    // therefore gives a different value each time.
    const QByteArray nonce = GuvenliRastgeleBaytlar(kNonceBoyu);
    if (k.isEmpty() || nonce.size() != kNonceBoyu)
        return QString();
    const QByteArray acik = parola.toUtf8();
    const QByteArray aad = ekVeri(nick);
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return QString();
    // Room for the ciphertext, which in GCM is as long as the text, with the tag right behind it.
    QByteArray sifreli(acik.size() + kEtiketBoyu, Qt::Uninitialized);
    int len = 0;
    int toplam = 0;
    auto u = [](const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); };
    // The order matters: the cipher is chosen, the nonce length set, and only then are key and
    // nonce given. The associated data goes in with a null output before any of the password.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBoyu, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, u(k), u(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len, u(aad), int(aad.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(sifreli.data()), &len, u(acik),
                             int(acik.size()))
            != 1)
        return QString();
    toplam = len;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(sifreli.data()) + toplam, &len) != 1)
        return QString();
    toplam += len;
    // The tag exists only after the final step, and is written at the end of the ciphertext.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kEtiketBoyu,
                            reinterpret_cast<unsigned char *>(sifreli.data()) + toplam)
        != 1)
        return QString();
    sifreli.resize(toplam + kEtiketBoyu);
    qCDebug(lcShell) << "Password remembered for" << nick;
    // A password of 8 ASCII characters gives 12 + 8 + 16 = 36 bytes, so 48 base64 characters and
    // 51 with the prefix.
    return kOnEk + QString::fromLatin1((nonce + sifreli).toBase64(QByteArray::Base64UrlEncoding
                                                                   | QByteArray::OmitTrailingEquals));
}

QString TDosyaAnahtarliParolaKasasi::Ac(const QString &nick, const QString &deger)
{
    // An empty value has no prefix either and ends here.
    if (!deger.startsWith(kOnEk))
        return QString();
    // With the abort flag a foreign character is an error; otherwise it would be skipped and the
    // rest decoded.
    const auto cozum = QByteArray::fromBase64Encoding(deger.mid(kOnEk.size()).toLatin1(),
                                                      QByteArray::Base64UrlEncoding
                                                          | QByteArray::AbortOnBase64DecodingErrors);
    if (!cozum)
        return QString();
    const QByteArray ham = *cozum;
    // Under 28 bytes there is no room for nonce and tag, and the cuts below would overlap.
    if (ham.size() < kNonceBoyu + kEtiketBoyu)
        return QString();
    const QByteArray k = anahtar(false);
    if (k.isEmpty())
        return QString();
    const QByteArray nonce = ham.left(kNonceBoyu);
    const QByteArray sifreli = ham.mid(kNonceBoyu, ham.size() - kNonceBoyu - kEtiketBoyu);
    QByteArray etiket = ham.right(kEtiketBoyu);
    const QByteArray aad = ekVeri(nick);
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return QString();
    auto u = [](const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); };
    // GCM gives back as many bytes as it takes, so the extra 16 are spare and the resize below
    // drops them.
    QByteArray acik(sifreli.size() + 16, Qt::Uninitialized);
    int len = 0;
    int toplam = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBoyu, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, u(k), u(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len, u(aad), int(aad.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(acik.data()), &len, u(sifreli),
                             int(sifreli.size()))
            != 1)
        return QString();
    toplam = len;
    // The expected tag must be set before the final step, which compares it. Text deciphered so
    // far is unproven until then; a wrong key, nick or changed byte fails here and nothing is
    // returned.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kEtiketBoyu, etiket.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(acik.data()) + toplam, &len) != 1)
        return QString();
    toplam += len;
    acik.resize(toplam);
    return QString::fromUtf8(acik);
}
