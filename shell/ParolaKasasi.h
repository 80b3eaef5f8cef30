#pragma once

// Where a remembered password lives. The settings file keeps only an opaque value under the
// key "Pw"; the password itself never appears there in clear or reversible form.
//
// TDosyaAnahtarliParolaKasasi: the value is the password enciphered with AES-256-GCM under a
// random key kept in a file that only the user can read (mode 0600, made on first use from a
// cryptographic random source). The nick is bound in as associated data, so a value copied to
// another nick does not open. An OS key store (Secret Service through QtKeychain) can take
// the same place behind this interface: it would keep the password and return a random handle
// as the opaque value.

#include <QByteArray>
#include <QString>

class IParolaKasasi
{
public:
    virtual ~IParolaKasasi() = default;
    // The opaque value to store for this nick's password ("" for an empty password or when the
    // password could not be protected: then nothing is remembered).
    virtual QString Sakla(const QString &nick, const QString &parola) = 0;
    // The password behind a stored value; "" when the value is empty, foreign or damaged.
    virtual QString Ac(const QString &nick, const QString &deger) = 0;
};

class TDosyaAnahtarliParolaKasasi : public IParolaKasasi
{
public:
    // anahtarDosyasi: the key file (made when first needed).
    explicit TDosyaAnahtarliParolaKasasi(const QString &anahtarDosyasi);
    QString Sakla(const QString &nick, const QString &parola) override;
    QString Ac(const QString &nick, const QString &deger) override;

    const QString &anahtarDosyasi() const { return m_dosya; }
    // The default key file: "parola.key" in the user's private application-data folder.
    static QString VarsayilanAnahtarDosyasi();

private:
    // The key, read or made; empty when neither works.
    QByteArray anahtar(bool olustur);

    QString m_dosya;
    QByteArray m_anahtar;
    bool m_bozukBildirildi = false; // the damaged key file was logged
};

// n bytes from the cryptographic random source (empty on failure).
QByteArray GuvenliRastgeleBaytlar(int n);
