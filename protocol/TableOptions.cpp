/*
 * Holds the option rules of a game table, with one record, TMasaRec, passing through every stage.
 * The record is turned into editor items and back, changed one option at a time, described as
 * text, saved to and loaded from an ini file, and written to or read from packets. Two numberings
 * run through the code: option numbers, whose meaning depends on the game, and field numbers 1 to
 * 8, which do not. The last part holds the per-game move times and decides what happens when such
 * a time runs out.
 */
#include "protocol/TableOptions.h"

#include "common/IniFile.h"
#include "common/UiTexts.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

// ---- Texts ----

namespace {


QString secenekMetni(int n) { return GetUiText(n); }

QString N(int v) { return QString::number(v); }

} // namespace

// ---- Game-length choices ----

namespace {

// The choices the editor offers for the game length, as stored in bitisleIlgili. King stores
// 0 for 12 hands and 1 for 20; CizAnlat stores 0 for 6 rounds, 1 for 10 and 4 for 4 rounds, so
// that its editor and its description agree (the description reads 0 as 6, 1 as 10 and any
// other value as 4 rounds).
std::vector<int> storedLengthChoices(TOyunNo game)
{
    // These lists hold stored values, while the editor's lists in BuildTableOptionItems hold shown
    // ones. A length added to one must be added to the other, or a saved choice is moved to a
    // neighbouring length when it is loaded. An empty result means the game has no fixed list, and
    // ClampSavedOption then accepts the whole byte range.
    switch (game) {
    case xxOkey: return {6, 10, 20, 30, 40};
    case xxVirovIzud: return {5, 6, 7, 8, 9, 10};
    case xx101:
    case xx51: return {3, 5, 7, 9, 11};
    case xxTavla: return {1, 3, 5, 7, 11};
    case xxDama: return {1, 3, 5};
    case xxBatak: return {5, 7, 11, 15, 21};
    case xxKing: return {0, 1};
    case xxCizAnlat: return {0, 1, 4};
    case xxPisti: return {51, 101, 151, 201};
    case xxDostKazigi: return {3, 5, 7, 9, 11};
    default: return {};
    }
}

} // namespace

// Turns the stored byte into the number the player sees. For King and CizAnlat the byte is a code,
// so King's 1 gives 20 and CizAnlat's 4 gives 4; for the other games it is the length itself.
int ShownGameLength(TOyunNo game, uint8_t stored)
{
    if (game == xxKing)
        return stored == 0 ? 12 : 20;
    if (game == xxCizAnlat)
        return stored == 0 ? 6 : stored == 1 ? 10 : 4;
    return stored;
}

// Inverse of ShownGameLength for the lengths the editor offers: CizAnlat maps 6 to 0, 10 to 1 and
// 4 to 4, and each of these reads back as the same length. A number without a code is passed
// through, cut to one byte.
uint8_t StoredGameLength(TOyunNo game, int shown)
{
    if (game == xxKing)
        return shown == 12 ? 0 : shown == 20 ? 1 : uint8_t(shown);
    if (game == xxCizAnlat)
        return shown == 6 ? 0 : shown == 10 ? 1 : uint8_t(shown);
    return uint8_t(shown);
}

namespace {

// Needs a non-empty list, since it starts from front(); ClampSavedOption handles the empty case
// before calling.
int nearestChoice(const std::vector<int> &choices, int value)
{
    int best = choices.front();
    for (int c : choices) {
        // The strict comparison lets the earlier choice win a tie: for Okey, 8 is two away from
        // both 6 and 10 and becomes 6.
        if (std::abs(c - value) < std::abs(best - value))
            best = c;
    }
    return best;
}

// Maps a field number to its place in the record. The same numbers serve as degiskenNo in the
// editor items and, in order, as the saved keys O1 to O8, so renumbering would make existing
// settings files load into the wrong fields. Other numbers give null.
uint8_t *fieldOf(TMasaRec &rec, uint8_t degiskenNo)
{
    switch (degiskenNo) {
    case 1: return &rec.puanli;
    case 2: return &rec.esli;
    case 3: return &rec.bitisleIlgili;
    case 4: return &rec.yanbatar;
    case 5: return &rec.cezali;
    case 6: return &rec.gostergeli;
    case 7: return &rec.bloflu;
    case 8: return &rec.ihaleli;
    default: return nullptr;
    }
}

// Builds a switch item, marked by type 1. The field number must be 1 to 8, because the result of
// fieldOf is used unchecked.
TOyunOzellikGorselNesneTur onOff(int ui, uint8_t option, uint8_t field, const TMasaRec &rec, uint8_t ozeldurum = 0)
{
    // fieldOf needs a record it may modify, so the lookup works on a copy of the const one.
    TMasaRec copy = rec;
    const bool on = *fieldOf(copy, field) == 1;
    return TOyunOzellikGorselNesneTur(1, option, field, secenekMetni(ui), secenekMetni(ui), on, ozeldurum, 0, true);
}

// Builds an item of type 2 that offers a list of numbers. It takes the shown number, not the
// stored code, so a game length must go through ShownGameLength first.
TOyunOzellikGorselNesneTur valueItem(int ui, uint8_t option, uint8_t field, int shown, const QStringList &choices,
                                     bool visible = true)
{
    const QString caption = secenekMetni(ui);
    TOyunOzellikGorselNesneTur item(2, option, field, caption, caption + QStringLiteral(": ") + N(shown), false, 0,
                                    uint8_t(shown), visible);
    item.popUpElemanlari = choices;
    return item;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out.append(N(v));
    return out;
}

} // namespace

// ---- Editor items ----

std::vector<TOyunOzellikGorselNesneTur> BuildTableOptionItems(TOyunNo game, const TMasaRec &current)
{
    // In each item the option number must agree with optionField and the field number with
    // fieldOf, as both describe the same setting. For example, Batak's bidding switch has option
    // 10 and field 8, and both lead to ihaleli.
    std::vector<TOyunOzellikGorselNesneTur> items;
    if (game != xxDostKazigi)
        items.push_back(onOff(426, 1, 1, current));
    const int length = ShownGameLength(game, current.bitisleIlgili);
    switch (game) {
    case xxOkey:
    case xxVirovIzud:
        items.push_back(onOff(432, 2, 2, current));
        items.push_back(onOff(433, 3, 6, current));
        items.push_back(valueItem(434, 4, 3, length,
                                  game == xxOkey ? numbers({6, 10, 20, 30, 40}) : numbers({5, 6, 7, 8, 9, 10})));
        break;
    case xx101:
    case xx51:
        items.push_back(onOff(432, 2, 2, current));
        items.push_back(onOff(435, 3, 5, current));
        items.push_back(valueItem(434, 4, 3, length, numbers({3, 5, 7, 9, 11})));
        break;
    case xxTavla:
        items.push_back(valueItem(434, 4, 3, length, numbers({1, 3, 5, 7, 11})));
        break;
    case xxDama:
        items.push_back(valueItem(434, 4, 3, length, numbers({1, 3, 5})));
        break;
    case xxBatak: {
        // The order of the Batak items is fixed: AdjustBatakOptionItems finds partners, bidding
        // and yanbatar at positions 1, 2 and 3, after the puanli switch at 0.
        items.push_back(onOff(432, 2, 2, current, 1));
        items.push_back(onOff(436, 10, 8, current, 1));
        // With partners and bidding both on, yanbatar is not a free choice: ApplyTableOptionChange
        // holds it at 1, so its item starts out hidden.
        const bool hidden = current.esli == 1 && current.ihaleli == 1;
        items.push_back(valueItem(437, 3, 4, current.yanbatar, numbers({1, 2, 3}), !hidden));
        items.push_back(valueItem(384, 4, 3, length, numbers({5, 7, 11, 15, 21})));
        break;
    }
    case xxKing:
        items.push_back(valueItem(384, 2, 3, length, numbers({12, 20})));
        break;
    case xxVasko:
        items.push_back(onOff(432, 2, 2, current));
        break;
    case xxCizAnlat:
        items.push_back(valueItem(438, 2, 3, length, numbers({6, 10, 4})));
        break;
    case xxPisti:
        items.push_back(onOff(386, 10, 7, current));
        items.push_back(valueItem(434, 4, 3, length, numbers({51, 101, 151, 201})));
        break;
    case xxDostKazigi:
        items.push_back(valueItem(384, 2, 3, length, numbers({3, 5, 7, 9, 11})));
        break;
    default:
        break;
    }
    return items;
}

// Collects the editor's items into a new record. Fields without an item keep the value a new
// TMasaRec gives them, except izleyiciyeAcik, which is set to 1. Hidden items are read as well, so
// their values must be kept right.
TMasaRec TableOptionsFromItems(TOyunNo game, const std::vector<TOyunOzellikGorselNesneTur> &items)
{
    TMasaRec rec;
    rec.izleyiciyeAcik = 1;
    for (const TOyunOzellikGorselNesneTur &item : items) {
        // An item whose number names no field is skipped.
        uint8_t *field = fieldOf(rec, item.degiskenNo);
        if (!field)
            continue;
        // Type 1 items carry their state in secili, the others in seciliPopUpDeger. Field 3 holds
        // a shown length and has to be coded again: 12 in King is stored as 0.
        if (item.NesneTur == 1)
            *field = item.secili ? 1 : 0;
        else if (item.degiskenNo == 3)
            *field = StoredGameLength(game, item.seciliPopUpDeger);
        else
            *field = item.seciliPopUpDeger;
    }
    return rec;
}

// ---- A single option change ----

namespace {

// Finds the field an option number means in the given game, or null if the game lacks that option.
// Option 2, for instance, is esli in Batak but the game length in King. Options 1 and 5 to 9 mean
// the same in every game.
uint8_t *optionField(TOyunNo game, uint8_t option, TMasaRec &rec)
{
    switch (option) {
    case 1: return &rec.puanli;
    case 2:
        if (IsOkeyFamily(game) || game == xxBatak || game == xxVasko)
            return &rec.esli;
        if (game == xxKing || game == xxCizAnlat || game == xxDostKazigi)
            return &rec.bitisleIlgili;
        return nullptr;
    case 3:
        if (game == xxOkey || game == xxVirovIzud)
            return &rec.gostergeli;
        if (game == xx101 || game == xx51)
            return &rec.cezali;
        if (game == xxBatak)
            return &rec.yanbatar;
        return nullptr;
    case 4:
        if (IsOkeyFamily(game) || game == xxTavla || game == xxDama || game == xxBatak || game == xxPisti)
            return &rec.bitisleIlgili;
        return nullptr;
    case 5: return &rec.sessizIzleyici;
    case 6: return &rec.izleyiciyeAcik;
    case 7: return &rec.ozelmasa;
    case 8: return &rec.puansinir;
    case 9: return &rec.konusmayok;
    case 10:
        if (game == xxPisti)
            return &rec.bloflu;
        if (game == xxBatak)
            return &rec.ihaleli;
        return nullptr;
    default: return nullptr;
    }
}

} // namespace

// Writes one option into the record and reports on it. Options 5, 6, 7 and 9 clear both isGameRule
// and the return value, option 8 clears only isGameRule, and the rest leave both true. An option
// the game lacks leaves the record alone and returns true with changed false, so the return value
// alone does not show that something was written.
bool ApplyTableOptionChange(TOyunNo game, uint8_t option, uint8_t value, TMasaRec &rec, bool &isGameRule,
                            bool &changed, bool linkBatak)
{
    changed = false;
    isGameRule = true;
    bool result = true;
    uint8_t *field = optionField(game, option, rec);
    if (!field)
        return true;
    // The comparison must come before the write, or changed could not become true here.
    changed = *field != value;
    *field = value;
    switch (option) {
    case 5:
    case 6:
    case 7:
    case 9:
        isGameRule = false;
        result = false;
        break;
    case 8:
        isGameRule = false;
        break;
    default:
        break;
    }
    // yanbatar depends on esli and ihaleli, so it is settled after the new value is in the record.
    if (game == xxBatak && (option == 2 || option == 10)) {
        if (rec.esli == 1 && rec.ihaleli == 1) {
            // Correcting yanbatar counts as a change even when the option itself already had the
            // given value.
            if (rec.yanbatar != 1)
                changed = true;
            rec.yanbatar = 1;
        } else if (linkBatak && changed && value == 0) {
            const uint8_t other = option == 2 ? rec.ihaleli : rec.esli;
            if (other == 1)
                rec.yanbatar = 2;
        }
    }
    return result;
}

// Applies the Batak rule of ApplyTableOptionChange to the editor's items after the item at
// changedIndex was switched. It relies on the item order of BuildTableOptionItems, and with fewer
// than four items it does nothing.
void AdjustBatakOptionItems(TOyunNo game, int changedIndex, std::vector<TOyunOzellikGorselNesneTur> &items,
                            bool offline)
{
    if (game != xxBatak || items.size() < 4)
        return;
    TOyunOzellikGorselNesneTur &partners = items[1];
    TOyunOzellikGorselNesneTur &bidding = items[2];
    TOyunOzellikGorselNesneTur &sideBid = items[3];
    if (partners.secili && bidding.secili) {
        // The value is set although the item is being hidden, because TableOptionsFromItems still
        // reads it.
        sideBid.seciliPopUpDeger = 1;
        sideBid.gorunur = false;
        sideBid.ekrandakiYazi = sideBid.baslikYazi + QStringLiteral(": 1");
        return;
    }
    sideBid.gorunur = true;
    // At this point the two switches are not both on, so if the other one is on, the one at
    // changedIndex must be off. That is the same case in which ApplyTableOptionChange raises
    // yanbatar to 2.
    const bool linked = (changedIndex == 1 && bidding.secili) || (changedIndex == 2 && partners.secili);
    if (sideBid.Nesne && offline && linked) {
        sideBid.seciliPopUpDeger = 2;
        sideBid.ekrandakiYazi = sideBid.baslikYazi + QStringLiteral(": 2");
    }
}

// ---- Description ----

QString DescribeTableOptions(TOyunNo game, const TMasaRec &o, bool withPointLimit)
{
    const QString sep = QStringLiteral(", ");
    QString s;
    // Batak places its puanli text itself, after the bidding text if there is one, so its string
    // starts empty and its first part is added without a separator.
    if (game != xxBatak)
        s = o.puanli == 1 ? secenekMetni(373) : secenekMetni(374);
    if (IsOkeyFamily(game)) {
        if (o.esli == 1)
            s += sep + secenekMetni(375);
        if ((game == xxOkey || game == xxVirovIzud) && o.gostergeli == 1)
            s += sep + secenekMetni(378);
        if ((game == xx101 || game == xx51) && o.cezali == 1)
            s += sep + secenekMetni(377);
        // The stored byte can be printed directly, as the length is coded only in King and
        // CizAnlat.
        s += sep + secenekMetni(376) + QLatin1Char(':') + N(o.bitisleIlgili);
    } else {
        switch (game) {
        case xxTavla:
        case xxDama:
            s += sep + secenekMetni(376) + QLatin1Char(':') + N(o.bitisleIlgili);
            break;
        case xxBatak:
            if (o.ihaleli == 1) {
                // With bidding on, partner play is part of this first text, so text 375 is added
                // only in the branch without bidding.
                s += o.esli == 1 ? secenekMetni(380) : secenekMetni(379);
                s += sep + (o.puanli == 1 ? secenekMetni(381) : secenekMetni(382));
            } else {
                s += o.puanli == 1 ? secenekMetni(381) : secenekMetni(382);
                if (o.esli == 1)
                    s += sep + secenekMetni(375);
            }
            // Left out when both switches are on, since yanbatar is then fixed at 1. With bidding
            // off, partners on, yanbatar 2 and length 5, the parts are puanli, partners, "2 " with
            // text 383 and "5 " with text 387.
            if (!(o.ihaleli == 1 && o.esli == 1))
                s += sep + N(o.yanbatar) + QLatin1Char(' ') + secenekMetni(383);
            s += sep + N(o.bitisleIlgili) + QLatin1Char(' ') + secenekMetni(387);
            break;
        case xxKing:
            s += QStringLiteral("  ") + secenekMetni(384) + (o.bitisleIlgili == 0 ? QStringLiteral(": 12") : QStringLiteral(": 20"));
            break;
        case xxVasko:
            if (o.esli == 1)
                s += sep + secenekMetni(375);
            break;
        case xxCizAnlat:
            s += QStringLiteral("  ") + secenekMetni(385)
                + (o.bitisleIlgili == 0   ? QStringLiteral(": 6")
                       : o.bitisleIlgili == 1 ? QStringLiteral(": 10")
                                              : QStringLiteral(": 4"));
            break;
        case xxPisti:
            s += sep + N(o.bitisleIlgili);
            if (o.bloflu == 1)
                s += sep + secenekMetni(386);
            break;
        case xxDostKazigi:
            s += sep + N(o.bitisleIlgili) + QLatin1Char(' ') + secenekMetni(387);
            break;
        default:
            break;
        }
    }
    if (withPointLimit) {
        // A limit of 0 or an unknown value adds nothing.
        switch (o.puansinir) {
        case 1: s += QStringLiteral(", 1500+"); break;
        case 2: s += QStringLiteral(", 3000+"); break;
        case 3: s += QStringLiteral(", 5000+"); break;
        default: break;
        }
    }
    return s;
}

// ---- Defaults ----

TMasaRec DefaultTableOptions(TOyunNo game, bool online)
{
    // Sets fields for all games alike, including options a game does not offer; later code picks
    // the ones that apply by game.
    TMasaRec r;
    r.oyunbasladi = 0;
    r.izleyiciyeAcik = 1;
    r.sessizIzleyici = 0;
    r.ozelmasa = 0;
    r.puanli = 1;
    r.puansinir = 0;
    r.konusmayok = 0;
    r.esli = game == xxVasko ? 0 : 1;
    r.gostergeli = 0;
    r.cezali = 1;
    r.yanbatar = 2;
    r.ihaleli = 0;
    r.bloflu = 1;
    switch (game) {
    case xxOkey: r.bitisleIlgili = 6; break;
    case xx101:
    case xx51: r.bitisleIlgili = 3; break;
    case xxVirovIzud: r.bitisleIlgili = 5; break;
    case xxBatak:
    case xxDostKazigi: r.bitisleIlgili = 5; break;
    // Stored codes, not lengths: 4 means 4 rounds here, and the 1 that King gets from the default
    // case means 20 hands.
    case xxCizAnlat: r.bitisleIlgili = 4; break;
    case xxPisti: r.bitisleIlgili = 101; break;
    default: r.bitisleIlgili = 1; break; // Tavla, Dama, King and the others
    }
    if (!online) {
        // Offline Batak starts with partners and bidding both on, so yanbatar has to be 1 instead
        // of the 2 set above.
        if (game == xxBatak) {
            r.esli = 1;
            r.ihaleli = 1;
            r.yanbatar = 1;
        }
        if (game == xx101 || game == xx51)
            r.esli = 0;
    }
    return r;
}

// Compares the records in their byte form, so a difference counts only if toBytes writes it out.
bool TableOptionsDiffer(const TMasaRec &a, const TMasaRec &b) { return a.toBytes() != b.toBytes(); }

// ---- Saved options of the offline table ----

namespace {

const std::array<const char *, 8> kSavedKeys{"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8"};

// Key n of the saved options sets field n in degiskenNo order: 1 puanli, 2 esli,
// 3 bitisleIlgili, 4 yanbatar, 5 cezali, 6 gostergeli, 7 bloflu, 8 ihaleli.
QString settingsPath(TOyunNo game, TPlatForm platform) { return SettingsFilePath(game, platform); }

} // namespace

// Brings a number from the settings file into the range of its field, so that an edited or
// outdated file cannot set a value the editor does not offer for the game length. For Okey, key 3
// with 12 becomes 10.
int ClampSavedOption(TOyunNo game, int keyNumber, int value)
{
    switch (keyNumber) {
    case 3: {
        const std::vector<int> choices = storedLengthChoices(game);
        if (choices.empty())
            return std::clamp(value, 0, 255);
        return nearestChoice(choices, value);
    }
    // Batak offers 1 to 3 for yanbatar; other games may also hold 0.
    case 4:
        if (game == xxBatak)
            return std::clamp(value, 1, 3);
        return std::clamp(value, 0, 3);
    default:
        return std::clamp(value, 0, 1);
    }
}

// Writes the eight numbered fields as stored, so King's 12 hands are saved as 0. The remaining
// fields, such as puansinir and konusmayok, are not saved. The result is that of the ini write.
bool SaveLastTableOptions(const TMasaRec &options, const QString &section, TOyunNo game, TPlatForm platform)
{
    TMasaRec copy = options;
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < 8; ++i)
        values.append({QString::fromLatin1(kSavedKeys[size_t(i)]), N(*fieldOf(copy, uint8_t(i + 1)))});
    TIniFile ini(settingsPath(game, platform));
    return ini.writeStrings(section, values);
}

// Overwrites only fields whose key is found, so the caller should pass a record already filled
// with defaults.
void LoadLastTableOptions(TMasaRec &options, const QString &section, TOyunNo game, TPlatForm platform)
{
    const TIniFile ini(settingsPath(game, platform));
    for (int i = 0; i < 8; ++i) {
        const int v = ini.readInteger(section, QString::fromLatin1(kSavedKeys[size_t(i)]), -1);
        // -1 stands for a missing key, so a saved -1 also leaves the field as it was.
        if (v == -1)
            continue;
        *fieldOf(options, uint8_t(i + 1)) = uint8_t(ClampSavedOption(game, i + 1, v));
    }
}

// ---- Wire forms ----

namespace {

// The option fields of the open-table packet after its code byte, in order.
std::vector<uint8_t TMasaRec::*> openTableFields(TOyunNo game)
{
    // Writing and reading both follow this list, so its order is the packet layout, and a change
    // to it must be made on both ends of the connection. Batak sends ten option bytes; a game with
    // no fields of its own sends six.
    std::vector<uint8_t TMasaRec::*> f{&TMasaRec::puanli};
    if (IsOkeyFamily(game)) {
        f.push_back(&TMasaRec::esli);
        f.push_back(game == xxOkey || game == xxVirovIzud ? &TMasaRec::gostergeli : &TMasaRec::cezali);
        f.push_back(&TMasaRec::bitisleIlgili);
    } else if (game == xxTavla || game == xxDama || game == xxPisti || game == xxDostKazigi) {
        f.push_back(&TMasaRec::bitisleIlgili);
    } else if (game == xxBatak) {
        f.push_back(&TMasaRec::esli);
        f.push_back(&TMasaRec::bitisleIlgili);
        f.push_back(&TMasaRec::yanbatar);
    } else if (game == xxVasko) {
        f.push_back(&TMasaRec::esli);
    }
    f.push_back(&TMasaRec::sessizIzleyici);
    f.push_back(&TMasaRec::izleyiciyeAcik);
    f.push_back(&TMasaRec::ozelmasa);
    // King and CizAnlat carry the length after ozelmasa, not near the front like the other games
    // that send it.
    if (game == xxKing || game == xxCizAnlat)
        f.push_back(&TMasaRec::bitisleIlgili);
    f.push_back(&TMasaRec::puansinir);
    f.push_back(&TMasaRec::konusmayok);
    if (game == xxBatak)
        f.push_back(&TMasaRec::ihaleli);
    else if (game == xxPisti)
        f.push_back(&TMasaRec::bloflu);
    return f;
}

} // namespace

TStreamPtr BuildOpenTablePacket(TOyunNo game, const TMasaRec &options)
{
    TStreamPtr s = makeStream();
    s->writeU8(0x01);
    for (auto field : openTableFields(game))
        s->writeU8(options.*field);
    return s;
}

// Expects the stream to stand just past the code byte that BuildOpenTablePacket writes, and
// consumes one byte per listed field.
void ReadTableOptions(TOyunNo game, TMasaRec &options, TMemoryStream &stream)
{
    for (auto field : openTableFields(game))
        options.*field = stream.readU8();
}

namespace {

// Where a table entry of each format keeps its options: the bit of each flag (0: not sent), the
// end-of-game option as a bit or as a byte of its own, and the games' extra bytes, one right after
// the end-of-game byte and one after the common tail.
struct EntryForm
{
    // Bits 1 to 3 carry the same flags in every format, so the game-specific ones start at 4 and 0
    // is free to mean "not sent".
    int esli, gostergeli, cezali, ozelmasa, bitisleIlgiliBit;
    bool bitisleIlgiliByte;
    uint8_t TMasaRec::*afterEnd;
    uint8_t TMasaRec::*afterTail;
};

// Indexed by entry format minus 2.
constexpr EntryForm kEntryForms[] = {
    {4, 5, 0, 6, 0, true, nullptr, nullptr},                          // 2: Okey, VirovIzud
    {4, 0, 5, 6, 0, true, nullptr, nullptr},                          // 3: 101, 51
    {0, 0, 0, 6, 0, true, nullptr, nullptr},                          // 4: Tavla, Dama
    {4, 0, 0, 5, 0, true, &TMasaRec::yanbatar, &TMasaRec::ihaleli},  // 5: Batak
    {0, 0, 0, 5, 4, false, nullptr, nullptr},                         // 6: King
    {4, 0, 0, 6, 0, false, nullptr, nullptr},                         // 7: Vasko
    {0, 0, 0, 4, 0, true, nullptr, nullptr},                          // 8: CizAnlat
    {0, 0, 0, 6, 0, true, nullptr, nullptr},                          // 9: ZezOzoruze
    {0, 0, 0, 4, 0, true, nullptr, &TMasaRec::bloflu},                // 10: Pisti
    {0, 0, 0, 5, 0, true, nullptr, nullptr},                          // 11: DostKazigi
};

} // namespace

// Fills the record from a packed flag byte and the bytes that follow in the stream. The flag byte
// has already been read by the caller. A format outside 2 to 11 leaves both the record and the
// stream position untouched.
void TableOptionsFromBits(uint8_t bits, uint8_t entryFormat, TMasaRec &o, TMemoryStream &stream)
{
    if (entryFormat < 2 || entryFormat > 11)
        return;
    const EntryForm &form = kEntryForms[entryFormat - 2];
    auto bit = [bits](int n) -> uint8_t { return IsBitSet(bits, n) ? 1 : 0; };
    // A flag the format does not send keeps its earlier value in the record instead of being
    // cleared.
    auto setFromBit = [&](uint8_t &field, int n) {
        if (n != 0)
            field = bit(n);
    };
    o.izleyiciyeAcik = bit(1);
    o.sessizIzleyici = bit(2);
    o.puanli = bit(3);
    setFromBit(o.esli, form.esli);
    setFromBit(o.gostergeli, form.gostergeli);
    setFromBit(o.cezali, form.cezali);
    setFromBit(o.ozelmasa, form.ozelmasa);
    // Used by King, where the bit is the stored code itself: 0 for 12 hands, 1 for 20. Vasko has
    // neither bit nor byte, so its length is left alone.
    setFromBit(o.bitisleIlgili, form.bitisleIlgiliBit);
    // The reads must stay in this order, as each takes the next byte. Batak uses six: length,
    // yanbatar, the three common ones and ihaleli. Vasko uses just the three common ones.
    if (form.bitisleIlgiliByte)
        o.bitisleIlgili = stream.readU8();
    if (form.afterEnd)
        o.*form.afterEnd = stream.readU8();
    o.oyunbasladi = stream.readU8();
    o.puansinir = stream.readU8();
    o.konusmayok = stream.readU8();
    if (form.afterTail)
        o.*form.afterTail = stream.readU8();
}

// ---- Point limit ----

QString PointLimitText(int limit)
{
    switch (limit) {
    case 0: return secenekMetni(427);
    case 1: return QStringLiteral("1500+");
    case 2: return QStringLiteral("3000+");
    case 3: return QStringLiteral("5000+");
    default: return QString();
    }
}

QStringList PointLimitChoices()
{
    // The position in this list equals the puansinir value, matching PointLimitText.
    return {secenekMetni(427), QStringLiteral("1500+"), QStringLiteral("3000+"), QStringLiteral("5000+")};
}

// Checks points against a puansinir value. Limit 0 and unknown limits let everyone pass, and text
// is written only on refusal.
bool CheckPointLimit(int32_t points, QString &text, int limit)
{
    int bound;
    switch (limit) {
    case 1: bound = 1500; break;
    case 2: bound = 3000; break;
    case 3: bound = 5000; break;
    default: return true;
    }
    // The bound itself is not enough: with limit 1, 1500 points are refused and 1501 accepted.
    if (points > bound)
        return true;
    text = secenekMetni(441) + QLatin1Char(' ') + N(bound) + QLatin1Char(' ') + secenekMetni(442);
    return false;
}

// ---- Move times ----

int MoveTimeSeconds(TOyunNo game, TOynamaSureTur kind)
{
    // Each phase has its own time only in the game it belongs to; in another game it falls back to
    // 10 seconds.
    switch (kind) {
    case osHamle:
        switch (game) {
        case xxOkey:
        case xxVirovIzud: return 45;
        case xxTavla: return 39;
        case xxDama:
        case xx101:
        case xx51: return 60;
        case xxBatak:
        case xxKing: return 13;
        case xxCizAnlat: return 90;
        default: return 10;
        }
    case osBatakIhaleSec:
    case osBatakKozSec: return game == xxBatak ? 16 : 10;
    case osBatakTahmin: return 10;
    case osKingSecim: return game == xxKing ? 17 : 10;
    case osPistiBlof: return game == xxPisti ? 12 : 10;
    }
    return 10;
}

namespace {

// "Gecikme adet: n  k. gecikmede masadan atılırsınız!"
QString delayWarning(int n, int k)
{
    return secenekMetni(457) + QStringLiteral(": ") + N(n) + (k == 3 ? QStringLiteral("  3. ") : QStringLiteral("  5. ")) + secenekMetni(458)
        + QLatin1Char('!');
}

} // namespace

// Chooses the action when a move time runs out. The caller owns both counters and must keep them
// between calls, since they are raised here but not reset. They rise only when the late move is
// the player's own. An empty message means there is nothing to show, and asHint is set only for
// the Batak guess and the King selection.
int DecideMoveTimeout(TOyunNo game, TOynamaSureTur kind, bool myMove, int &lateTurns, int &lateCount,
                      QString &message, bool &asHint, bool extended)
{
    message.clear();
    asHint = false;
    const bool okeyLike = game == xxOkey || game == xxVirovIzud;
    if (kind == osHamle) {
        if (game == xx101 || game == xx51) {
            if (!myMove)
                return mtExtraTime;
            ++lateTurns;
            ++lateCount;
            // Two limits apply: the second count in lateTurns or the third in lateCount removes
            // the player. If the caller resets lateTurns in between, the third delay still ends
            // it; otherwise the second one does.
            if (lateCount > 2 || lateTurns >= 2)
                return mtRemoveFromTable;
            message = (lateCount == 2 ? secenekMetni(460) : secenekMetni(459)) + QLatin1Char('!');
            return mtExtraTime;
        }
        if (okeyLike) {
            if (!myMove)
                return mtExtraTime;
            ++lateCount;
            if (lateCount > 2)
                return mtRemoveFromTable;
            message = delayWarning(lateCount, 3);
            return mtExtraTime;
        }
        if (game == xxTavla || game == xxDama) {
            if (!myMove)
                return mtExtraTime;
            ++lateCount;
            // Stricter than the Okey games: the first delay brings a warning, the second removes
            // the player.
            if (lateCount > 1)
                return mtRemoveFromTable;
            message = secenekMetni(460);
            return mtExtraTime;
        }
        if (game == xxBatak || game == xxKing) {
            if (!myMove)
                return mtExtraTime;
            ++lateCount;
            // With extended set, the player is removed at the fifth delay instead of the third.
            // The warning names the third for delays 1 and 2 and the fifth for 3 and 4.
            const int limit = extended ? 5 : 3;
            if (lateCount >= limit)
                return mtRemoveFromTable;
            message = delayWarning(lateCount, lateCount < 3 ? 3 : 5);
            return mtExtraTime;
        }
        if (game == xxCizAnlat)
            return myMove ? mtPlayAutomatically : mtStopBar;
        if (game == xxPisti || game == xxDostKazigi) {
            if (!myMove)
                return mtExtraTime;
            ++lateCount;
            // Delays 1 and 2 are played automatically without a message, 3 and 4 with a warning,
            // and the fifth removes the player.
            if (lateCount > 4)
                return mtRemoveFromTable;
            if (lateCount >= 3)
                message = delayWarning(lateCount, 5);
            return mtPlayAutomatically;
        }
        return mtStopBar;
    }
    if (game == xxBatak && (kind == osBatakIhaleSec || kind == osBatakKozSec))
        return myMove ? mtPlayAutomatically : mtStopBar;
    if (game == xxBatak && kind == osBatakTahmin) {
        if (!myMove)
            return mtExtraTime;
        ++lateTurns;
        // The first late guess gets a hint and extra time; from the second on, the guess is made
        // automatically. Delays here raise lateTurns, not lateCount, so they do not count towards
        // removal in Batak.
        if (lateTurns > 1)
            return mtPlayAutomatically;
        message = QStringLiteral("10 ") + secenekMetni(461) + QLatin1Char('!');
        asHint = true;
        return mtExtraTime;
    }
    if (game == xxKing && kind == osKingSecim) {
        if (!myMove)
            return mtExtraTime;
        ++lateCount;
        if (lateCount > 2)
            return mtRemoveFromTable;
        message = delayWarning(lateCount, 3);
        asHint = true;
        return mtExtraTime;
    }
    if (game == xxPisti && kind == osPistiBlof)
        return myMove ? mtPlayAutomatically : mtStopBar;
    return mtStopBar;
}
