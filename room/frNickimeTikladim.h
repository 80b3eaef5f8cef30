#pragma once

// The statistics dialog that opens when the user taps a nick, or his own nick, in the room. In a
// game room: the score with its score-band icon and the games played, won and abandoned; for the
// user himself, with the newer protocol, his extra points and a button to his own profile. In a
// chat room: gender, age, city and camera, and for the user himself while the service reviews
// the client in its store, a button to delete his account. A nick that is no longer in the room
// shows zeros and says so in its header. A snapshot: built once per opening and hosted by the
// dialog module on layer 1. Main thread only.

#include "common/GameTypes.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class INickListesiKabuk;
class IPuanimDialogu;
class IOdaKabuk;
class TDMBaglantiIsleri;
class TDmMyDialog;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
class RectWidget;
} // namespace ui

// Set once the user confirmed the deletion of his account; the delete option is hidden for the
// rest of the run (shared with the profile dialog).
bool &AccountDeletionRequested();

// What the dialog reads of the program around it: the shell's factors and next unique number,
// the session module (the user's own values and the nick list), the game, whether the service
// reviews the client in its store, and the dialog module that hosts it. The room screen fills it
// from its shell; the offline table from the game's shell and the session (IPuanimDialogu).
struct TNickimeTikladimOrtami
{
    double xcarpan = 1.0;
    double ycarpan = 1.0;
    int tekilNo = 0;
    TDMBaglantiIsleri *dmb = nullptr;
    TOyunNo oyun = xx101;
    bool onayBekliyor = false;
    TDmMyDialog *dialog = nullptr;
};

class TfrNickimeTikladim : public QWidget
{
    Q_OBJECT
public:
    // profilim: opens the user's own profile (the room screen's profilimOrtak). puanIkonlari: the
    // room screen's icon loaders (its people panel) for the score-band icon; none without a room
    // screen, and the icon stays hidden. offline: the offline table opens it for the user himself
    // (no extra points, no profile button).
    TfrNickimeTikladim(IOdaKabuk &AltYapi, const QString &Nick, bool offline, std::function<void()> profilim,
                       const INickListesiKabuk *puanIkonlari = nullptr);
    TfrNickimeTikladim(const TNickimeTikladimOrtami &ortam, const QString &Nick, bool offline,
                       std::function<void()> profilim, const INickListesiKabuk *puanIkonlari = nullptr);

    // The row count and the size the host gives the dialog (width, height in pixels).
    bool ekstraPuanVar() const { return m_ekstraPuanVar; }
    bool KaydimiSilVar() const;
    QSize DialogBoyutu() const;
    // The caption and value texts of the visible rows, top to bottom.
    QStringList Satirlar() const;

    void BTamamClick();
    void BProfilimClick();
    // The delete-my-account button and the answers of its two confirmations ("1", "2").
    void BKaydimiSilClick();
    void ConfirmStatsAccountDeletion(const QString &Id, bool tamam);
    // The layer of the confirmations and of the closing message.
    static constexpr int kSilmeKatmani = 88;

    ui::LabelWidget *LNick = nullptr;
    ui::ImageWidget *i1 = nullptr;
    TMyButtonRect *BTamam = nullptr;
    TMyButtonRect *BProfilim = nullptr;
    TMyButtonRect *BKaydimiSil = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    struct TSatir
    {
        ui::LabelWidget *sol = nullptr;
        ui::LabelWidget *sag = nullptr;
    };
    void satir(const QString &baslik, const QString &deger);
    void yerlesim();
    static void yaziyiSigdir(TMyButtonRect *b, int boyut);
    static void yaziyiSigdir(ui::LabelWidget *l, int boyut, int genislik);

    TNickimeTikladimOrtami m_ortam;
    double xcarpan, ycarpan;
    bool m_ekstraPuanVar = false;
    bool m_chat = false;
    std::function<void()> m_profilim;
    ui::RectWidget *LyUst = nullptr;
    ui::RectWidget *recAlt = nullptr;
    std::vector<TSatir> m_satirlar;
};

// The maker of this dialog's offline form, which the shell hands to the offline table (one for
// the program's whole run).
IPuanimDialogu &OfflinePuanimDialogu();
