/*
 * Stores settings, saved logins and a device number in INI files. Saved logins sit in sections
 * "Nick1", "Nick2" and so on; reading stops at the first gap, so the writers number from 1 without
 * holes. A change to the list reads it whole, edits it in memory and replaces the sections in one
 * write. Passwords pass through m_kasa together with their nick, Sakla on the way out and Ac on
 * the way in. The device number is handled under a lock file and, on desktop platforms, stored
 * with a check value.
 */
#include "shell/AyarDosyasi.h"

#include "common/GameCatalogue.h"
#include "common/AsciiText.h"
#include "protocol/Scramblers.h"
#include "common/IniFile.h"
#include "shell/ShellLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString kNickBolumu = QStringLiteral("Nick");
const QString kNickAnahtar = QStringLiteral("Nick");
const QString kPwAnahtar = QStringLiteral("Pw");
const QString kSonGirenAnahtar = QStringLiteral("SonGiren");
const QString kUnique = QStringLiteral("Unique");
const QString kValue = QStringLiteral("value");
const QString kCont = QStringLiteral("cont");

QString nickBolumu(int i) { return kNickBolumu + QString::number(i); }

// Accepts "Nick12" and "NICK3" but not "Nick" or "Nick1a", so sections that merely begin alike
// outlive a rewrite of the logins.
bool nickBolumuMu(const QString &ad)
{
    static const QRegularExpression re(QStringLiteral("^nick[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(ad).hasMatch();
}

// Writes the saved-login sections in one write of the file: drops those `sil` accepts and
// appends `ekle`. Through the settings class, so a file that could not be read is never
// overwritten (the write fails and is logged).
bool nickBolumleriniYaz(const QString &dosya, const std::function<bool(const QString &)> &sil,
                        const QList<std::pair<QString, TIniFile::SectionValues>> &ekle)
{
    TIniFile ini(dosya);
    if (ini.replaceSections(sil, ekle))
        return true;
    qCWarning(lcShell) << "Saved logins not written: the settings file could not be read or written" << dosya;
    return false;
}

} // namespace

TAyarDosyasi::TAyarDosyasi(const QString &dosya, const QString &belgeler, std::shared_ptr<IParolaKasasi> kasa,
                           TPlatForm platform)
    : m_dosya(dosya), m_belgeler(belgeler), m_kasa(std::move(kasa)), m_platform(platform)
{
    // bounded(sinir) yields 0 to sinir - 1; a source given to setRastgele takes its place.
    m_rastgele = [](uint32_t sinir) { return QRandomGenerator::system()->bounded(sinir); };
}

// ---------------------------------------------------------------- values

bool TAyarDosyasi::DosyayaYazInt(const QString &section, const QString &ident, int32_t value)
{
    TIniFile ini(m_dosya);
    return ini.writeInteger(section, ident, value);
}

int32_t TAyarDosyasi::DosyadanOkuInt(const QString &section, const QString &ident, int32_t varsayilan) const
{
    const TIniFile ini(m_dosya);
    return ini.readInteger(section, ident, varsayilan);
}

// ".." is refused anywhere in the name, so "a..ini" fails too; a lone "." would name the folder
// itself.
bool TAyarDosyasi::yalinIsimMi(const QString &isim)
{
    return !isim.contains(QLatin1Char('/')) && !isim.contains(QLatin1Char('\\')) && isim != QLatin1String(".")
        && !isim.contains(QLatin1String(".."));
}

// An empty result means the name was refused. Callers must test for it before opening a file, as
// the two string methods do.
QString TAyarDosyasi::adlaDosya(const QString &iniIsim) const
{
    if (iniIsim.isEmpty())
        return m_dosya;
    if (!yalinIsimMi(iniIsim))
        return QString();
    return QDir(m_belgeler).filePath(iniIsim);
}

bool TAyarDosyasi::DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                                 const QString &iniIsim)
{
    const QString yol = adlaDosya(iniIsim);
    if (yol.isEmpty())
        return false;
    TIniFile ini(yol);
    return ini.writeString(section, ident, value);
}

QString TAyarDosyasi::DosyadanOkuStr(const QString &section, const QString &ident, const QString &varsayilan,
                                     const QString &iniIsim) const
{
    const QString yol = adlaDosya(iniIsim);
    if (yol.isEmpty())
        return varsayilan;
    const TIniFile ini(yol);
    return ini.readString(section, ident, varsayilan);
}

// 5 March 2024, 09:07:00 becomes "5/3/2024 9:7:0". Midnight is written without a time, which
// TarihCoz reads back as midnight, so the pair agrees to the second; milliseconds are lost. An
// invalid value becomes "0/0/0000", which TarihCoz refuses, so DosyadanTarihOku then returns its
// default.
QString TAyarDosyasi::TarihMetni(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QString s = QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
    if (t.isValid() && (t.hour() != 0 || t.minute() != 0 || t.second() != 0))
        s += QStringLiteral(" %1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
    return s;
}

// Refuses instead of correcting: "31/2/2024" fits the pattern but is no calendar day, and
// "1/2/2024 25:00" has no valid time, so both give an invalid QDateTime.
QDateTime TAyarDosyasi::TarihCoz(const QString &text)
{
    // Day, month and year with any of the usual separators, then an optional time.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,2})[./-](\d{1,2})[./-](\d{4})(?:\s+(\d{1,2})[:.](\d{1,2})(?:[:.](\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QDateTime();
    // The text is day first while QDate takes the year first, hence the reversed captures:
    // "3.4.2024" is 3 April.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return QDateTime();
    QTime t(0, 0, 0);
    if (!m.captured(4).isEmpty()) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!t.isValid())
            return QDateTime();
    }
    return QDateTime(d, t);
}

bool TAyarDosyasi::DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value)
{
    TIniFile ini(m_dosya);
    return ini.writeString(section, ident, TarihMetni(value));
}

QDateTime TAyarDosyasi::DosyadanTarihOku(const QString &section, const QString &ident,
                                         const QDateTime &varsayilan) const
{
    const TIniFile ini(m_dosya);
    const QString s = ini.readString(section, ident, QString());
    if (s.isEmpty())
        return varsayilan;
    const QDateTime d = TarihCoz(s);
    return d.isValid() ? d : varsayilan;
}

// ---------------------------------------------------------------- saved logins

void TAyarDosyasi::InidenNickListeOku(QList<TNickIni> &liste) const
{
    const TIniFile ini(m_dosya);
    // A missing section or an empty nick ends the list. With only Nick1 and Nick3 in the file, one
    // login is read.
    for (int i = 1; i <= kEnFazlaNick; ++i) {
        const QString bolum = nickBolumu(i);
        if (!ini.sectionExists(bolum))
            break;
        TNickIni n;
        n.Nick = ini.readString(bolum, kNickAnahtar, QString());
        if (n.Nick.isEmpty())
            break;
        n.Pw = m_kasa->Ac(n.Nick, ini.readString(bolum, kPwAnahtar, QString()));
        // Any stored value other than 1 counts as 0, so callers see just these two.
        n.Songiris = ini.readInteger(bolum, kSonGirenAnahtar, 0) == 1 ? 1 : 0;
        liste.append(n);
    }
}

// Measures the unbroken run first, then erases it in one write. With Nick1, Nick2 and Nick4 in the
// file and count 10, son becomes 2 and Nick4 stays. When there is no Nick1 the file is not written
// at all.
void TAyarDosyasi::InidenTumNickleriSil(int count)
{
    const TIniFile oku(m_dosya);
    int son = 0;
    for (int i = 1; i <= count && oku.sectionExists(nickBolumu(i)); ++i)
        son = i;
    if (son == 0)
        return;
    nickBolumleriniYaz(
        m_dosya,
        [son](const QString &ad) {
            if (!nickBolumuMu(ad))
                return false;
            // The number starts after the four letters of "Nick". Digits too large for an int
            // convert to 0 and fall outside the range, so such a section is kept.
            const int no = ad.mid(4).toInt();
            return no >= 1 && no <= son;
        },
        {});
}

// Replaces only the sections it has entries for: two logins written over five leave Nick3 to Nick5
// in place. nickListesiniTopluYaz is the variant that clears them all.
void TAyarDosyasi::IniyeNickListesiniYaz(const QList<TNickIni> &liste)
{
    if (liste.isEmpty())
        return;
    const int adet = int(std::min<qsizetype>(liste.size(), kEnFazlaNick));
    QList<std::pair<QString, TIniFile::SectionValues>> ekle;
    for (int i = 0; i < adet; ++i) {
        const TNickIni &n = liste[i];
        ekle.append({nickBolumu(i + 1), {{kNickAnahtar, n.Nick},
                                         {kPwAnahtar, m_kasa->Sakla(n.Nick, n.Pw)},
                                         {kSonGirenAnahtar, QString::number(n.Songiris)}}});
    }
    nickBolumleriniYaz(
        m_dosya,
        [adet](const QString &ad) {
            if (!nickBolumuMu(ad))
                return false;
            const int no = ad.mid(4).toInt();
            return no >= 1 && no <= adet;
        },
        ekle);
}

void TAyarDosyasi::nickListesiniTopluYaz(const QList<TNickIni> &liste)
{
    // Every saved-login section goes, so no entry pushed past the limit stays behind unseen.
    const int adet = int(std::min<qsizetype>(liste.size(), kEnFazlaNick));
    // An empty list is valid here: every login section is dropped and none added, which is how
    // forgetting the last login empties the file.
    QList<std::pair<QString, TIniFile::SectionValues>> ekle;
    // When a new login is put in front of 300 saved ones, the list holds 301 and the last is not
    // written.
    for (int i = 0; i < adet; ++i) {
        const TNickIni &n = liste[i];
        ekle.append({nickBolumu(i + 1), {{kNickAnahtar, n.Nick},
                                         {kPwAnahtar, m_kasa->Sakla(n.Nick, n.Pw)},
                                         {kSonGirenAnahtar, QString::number(n.Songiris)}}});
    }
    nickBolumleriniYaz(m_dosya, nickBolumuMu, ekle);
}

// Both outputs are cleared first, so an empty nick tells the caller that no login is marked as
// last used. If several carry the mark, the first wins.
void TAyarDosyasi::InidenSonGirilenNickiVer(QString &nick, QString &parola) const
{
    nick.clear();
    parola.clear();
    QList<TNickIni> liste;
    InidenNickListeOku(liste);
    for (const TNickIni &n : liste) {
        if (n.Songiris == 1) {
            nick = n.Nick;
            parola = n.Pw;
            return;
        }
    }
}

// Remembers or forgets one login after reading the whole list. Remembering updates it in place or
// puts it in front, and makes it the last used; forgetting removes it and may pass the mark on.
void TAyarDosyasi::NickIniyeKaydedilecekVeyasilinecekMi(bool Nickhatirla, bool ParolaHatirla, const QString &Nick,
                                                       const QString &Parola)
{
    // Saved nicks are compared exactly below, so the typed one must first take the form in which
    // this method stores them.
    const QString nick = AsciiUpperCase(TrimControl(Nick));
    QList<TNickIni> liste;
    InidenNickListeOku(liste);
    if (Nickhatirla) {
        qsizetype bulunan = -1;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (liste[i].Nick == nick) {
                bulunan = i;
                break;
            }
        }
        // All marks are taken off before one is set, so a single login ends up as the last used.
        for (TNickIni &n : liste)
            n.Songiris = 0;
        if (bulunan >= 0) {
            // Not remembering the password also wipes one saved earlier, while the nick keeps its
            // place in the list.
            liste[bulunan].Pw = ParolaHatirla ? Parola : QString();
            liste[bulunan].Songiris = 1;
        } else {
            liste.prepend(TNickIni{nick, ParolaHatirla ? Parola : QString(), 1});
        }
        nickListesiniTopluYaz(liste);
        return;
    }
    if (liste.isEmpty())
        return;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].Nick != nick)
            continue;
        const bool sonGiren = liste[i].Songiris == 1;
        liste.removeAt(i);
        // The mark moves to the first login left: removing B from A, B (last used), C makes A the
        // last used.
        if (sonGiren && !liste.isEmpty())
            liste.first().Songiris = 1;
        // removeAt has shifted the later entries, so the loop ends with the first match.
        break;
    }
    nickListesiniTopluYaz(liste);
}

// Changes the password of a login that is already saved and never adds one. Only the Pw key is
// written; order and marks stay as they are.
void TAyarDosyasi::BuNickInideVarsaParolasiniGuncelle(const QString &Nick, const QString &Parola,
                                                     bool oncekibosiseElleme)
{
    const QString nick = AsciiUpperCase(Nick);
    const QString parola = AsciiUpperCase(Parola);
    TIniFile ini(m_dosya);
    for (int i = 1; i <= kEnFazlaNick; ++i) {
        const QString bolum = nickBolumu(i);
        const QString kayitli = ini.readString(bolum, kNickAnahtar, QString());
        // As in InidenNickListeOku, a missing nick marks the end of the list.
        if (kayitli.isEmpty())
            return;
        if (kayitli != nick)
            continue;
        // Both sides are compared in ASCII upper case, so a saved "abc" equals a new "ABC" and
        // nothing is written. A changed password is stored in upper case.
        const QString eski = AsciiUpperCase(m_kasa->Ac(kayitli, ini.readString(bolum, kPwAnahtar, QString())));
        if (eski.isEmpty()) {
            // oncekibosiseElleme keeps a login saved without a password that way; when it is false
            // the new password is filled in.
            if (!oncekibosiseElleme)
                ini.writeString(bolum, kPwAnahtar, m_kasa->Sakla(kayitli, parola));
        } else if (eski != parola) {
            ini.writeString(bolum, kPwAnahtar, m_kasa->Sakla(kayitli, parola));
        }
        return;
    }
}

// ---------------------------------------------------------------- device number

QString TAyarDosyasi::CihazNoDosyasi() const
{
    // Desktop platforms keep it in a file of its own that every game shares; mobile ones in the
    // settings file.
    if (IsMobilePlatform(m_platform))
        return m_dosya;
    return QDir(m_belgeler).filePath(QStringLiteral("xxHepsi.ini"));
}

// Puts the digits at six fixed positions in front of the whole number and scrambles the result.
// For 123456789 repeated up to 32 digits the prefix is "163965". Positions beyond a shorter text
// are skipped. Changing this makes stored check values fail, and GetDeviceNumber then replaces the
// number.
QString TAyarDosyasi::DeviceNumberControl(const QString &numara)
{
    static const int secim[] = {0, 5, 11, 17, 23, 31};
    QString s;
    for (int i : secim) {
        if (i < numara.size())
            s += numara[i];
    }
    return ReverseShiftUp(s + numara);
}

QString TAyarDosyasi::GetDeviceNumber()
{
    const QString yol = CihazNoDosyasi();
    const bool masaustu = !IsMobilePlatform(m_platform);
    // The folder has to exist before the lock file can be created in it.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // Several games of the service share the file: one of them at a time checks and writes it.
    QLockFile kilit(yol + QStringLiteral(".lock"));
    // A lock older than ten seconds may be taken over, so a game that crashed while holding it
    // does not block the others for good.
    kilit.setStaleLockTime(10000);
    // Waits two seconds at most and then goes on without the lock, so the caller gets a number in
    // either case.
    const bool kilitli = kilit.tryLock(2000);

    TIniFile ini(yol);
    QString deger = ini.readString(kUnique, kValue, QString());
    static const QRegularExpression rakamlar(QStringLiteral("^[1-9]{32}$"));
    if (!deger.isEmpty()) {
        bool gecerli = rakamlar.match(deger).hasMatch();
        if (gecerli && masaustu) {
            // On desktop platforms a well-formed number is not enough: if cont is missing or does
            // not fit, the number is discarded and a new one made.
            const QString cont = ini.readString(kUnique, kCont, QString());
            gecerli = !cont.isEmpty() && cont == DeviceNumberControl(deger);
        }
        if (!gecerli)
            deger.clear();
    }
    if (deger.isEmpty()) {
        // The source gives 0 to 8, so the digits run from '1' to '9', just what the pattern above
        // accepts. The second % 9 keeps a replaced source within that range.
        for (int i = 0; i < 32; ++i)
            deger += QChar(QLatin1Char(char('1' + m_rastgele(9) % 9)));
        QList<std::pair<QString, QString>> yaz{{kValue, deger}};
        // The check value goes out in the same call as the number, because the next read on a
        // desktop rejects one without the other.
        if (masaustu)
            yaz.append({kCont, DeviceNumberControl(deger)});
        ini.writeStrings(kUnique, yaz);
    }
    if (kilitli)
        kilit.unlock();
    return deger;
}
