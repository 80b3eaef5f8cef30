#pragma once

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QObject;

// Everything the client knows about a table's options (TMasaRec) per game: the items of the
// table-options editor, the short description, the defaults, the saved options of the offline
// table, the open-table packet and the two incoming forms, the point limit and the move times.

// One item of the table-options editor.
class TOyunOzellikGorselNesneTur
{
public:
    TOyunOzellikGorselNesneTur(uint8_t nesneTur, uint8_t paketNo, uint8_t degiskenNo, const QString &baslikYazi,
                               const QString &ekrandakiYazi, bool secili, uint8_t ozeldurum,
                               uint8_t seciliPopUpDeger, bool gorunur)
        : NesneTur(nesneTur), PaketNo(paketNo), degiskenNo(degiskenNo), baslikYazi(baslikYazi),
          ekrandakiYazi(ekrandakiYazi), secili(secili), seciliPopUpDeger(seciliPopUpDeger), ozeldurum(ozeldurum),
          gorunur(gorunur)
    {
    }

    uint8_t NesneTur;       // 1 on/off item, 2 value item with a popup list
    uint8_t PaketNo;        // the option number of a single-option change
    uint8_t degiskenNo;     // which TMasaRec field the item sets (see TableOptionsFromItems)
    QString baslikYazi;     // caption
    QString ekrandakiYazi;  // caption, or caption + ": " + value for value items
    bool secili;            // checked (on/off items)
    QStringList popUpElemanlari; // the choices of a value item, in display order
    uint8_t seciliPopUpDeger;    // the selected value (King: 12 or 20)
    uint8_t ozeldurum;           // 1 on Batak's partners and bidding items
    bool gorunur;                // whether the row is shown
    QObject *Nesne = nullptr;    // the editor's control for the item (not owned)
    QObject *Popup = nullptr;    // its popup (not owned)
};

using TOyunOzellikListesi = std::vector<TOyunOzellikGorselNesneTur>;

std::vector<TOyunOzellikGorselNesneTur> BuildTableOptionItems(TOyunNo game, const TMasaRec &current);
TMasaRec TableOptionsFromItems(TOyunNo game, const std::vector<TOyunOzellikGorselNesneTur> &items);
// The game length as the editor shows it and as bitisleIlgili stores it: King shows 12 or 20 and
// stores 0 or 1; CizAnlat shows 6, 10 or 4 rounds and stores 0, 1 or 4 (its description reads
// 0 as 6 rounds, 1 as 10 and anything else as 4); every other game stores the number shown.
// The editor converts a picked choice with StoredGameLength before applying or sending it.
int ShownGameLength(TOyunNo game, uint8_t stored);
uint8_t StoredGameLength(TOyunNo game, int shown);
// Stores one changed option; returns whether the table's description must be refreshed.
bool ApplyTableOptionChange(TOyunNo game, uint8_t option, uint8_t value, TMasaRec &rec, bool &isGameRule,
                            bool &changed, bool linkBatak);
// Batak only: keeps the side-bid item (index 3) consistent with partners (1) and bidding (2).
// changedIndex is the index of the item that changed.
void AdjustBatakOptionItems(TOyunNo game, int changedIndex, std::vector<TOyunOzellikGorselNesneTur> &items,
                            bool offline);
QString DescribeTableOptions(TOyunNo game, const TMasaRec &options, bool withPointLimit);
TMasaRec DefaultTableOptions(TOyunNo game, bool online);
bool TableOptionsDiffer(const TMasaRec &a, const TMasaRec &b);

// The offline table's last options: keys "O1" to "O8" of the section in the settings file named
// by SettingsIniFileName in the user's documents folder. Save returns false when the file could
// not be written. Load replaces a field only when its key is present, and clamps the value to
// the choices the option allows for the game.
inline constexpr const char kOfflineOptionsSection[] = "offlineOyunOzellik";
bool SaveLastTableOptions(const TMasaRec &options, const QString &section, TOyunNo game, TPlatForm platform);
void LoadLastTableOptions(TMasaRec &options, const QString &section, TOyunNo game, TPlatForm platform);
// The value an option may hold, as LoadLastTableOptions clamps it (key "O1".."O8" by number).
int ClampSavedOption(TOyunNo game, int keyNumber, int value);

// The open-table request (first byte 0x01); the caller hands it to the session's send.
TStreamPtr BuildOpenTablePacket(TOyunNo game, const TMasaRec &options);
// The options of a newly opened table, in the order of the open-table packet after its code.
// A read past the end raises EStreamError; fields read before stay set.
void ReadTableOptions(TOyunNo game, TMasaRec &options, TMemoryStream &stream);
// The packed options of a table owner's game-room nick-list entry (the bits byte is read by the
// caller); entryFormat is the game's NickEntryFormat.
void TableOptionsFromBits(uint8_t bits, uint8_t entryFormat, TMasaRec &options, TMemoryStream &stream);

QString PointLimitText(int limit);
QStringList PointLimitChoices();
// False (text set) when the points are too few for the table's limit; true (text unchanged)
// otherwise.
bool CheckPointLimit(int32_t points, QString &text, int limit);

int MoveTimeSeconds(TOyunNo game, TOynamaSureTur kind);

// What a move's time-out at an online table means: 1 stop the time bar, 2 grant extra time,
// 3 play automatically, 4 remove the player from the table.
enum TMoveTimeoutDecision : int {
    mtStopBar = 1,
    mtExtraTime = 2,
    mtPlayAutomatically = 3,
    mtRemoveFromTable = 4,
};
int DecideMoveTimeout(TOyunNo game, TOynamaSureTur kind, bool myMove, int &lateTurns, int &lateCount,
                      QString &message, bool &asHint, bool extended);

