#pragma once

// The camera tile of one other seat at an online table: a coloured header with the player's
// nick (its colour tells his camera state), a remote view of his camera with the filter,
// complaint and watch buttons, and a footer that says "Sizi İzliyor" while he watches the user's
// camera. The tile asks to watch and cancels, keeps the watch limits of a user who is not a paid
// member, and files image complaints (two per player). TMasaKameraOrtami is what the tiles and
// the table's camera strip need of the connection and the shell. Owned by the table's camera
// strip (TMasaKameralari); main thread only.

#include "camera/KameraYonetici.h"
#include "camera/frKarsiKameraGosterici.h"
#include "common/MemoryStream.h"
#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class TDmMyDialog;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// What the table's camera parts ask of the connection and the shell; every hook may be empty.
struct TMasaKameraOrtami
{
    TKameraYonetici *yonetici = nullptr;
    ui::Clock *saat = nullptr; // none: the system clock
    TDmMyDialog *dialog = nullptr;
    double XCarpan = 1.0;
    double YCarpan = 1.0;
    uint8_t dilindis = 1;
    bool masaustu = true;
    std::function<int()> tekilNumara;
    // Requests: open/close my camera to the table (0x10), watch a player at a real seat (0x11),
    // stop watching (0x13), an image complaint with the picture as PNG.
    std::function<void(uint8_t ac)> izlemeyeAcKapaGonder;
    std::function<void(const QString &nick, uint8_t yer)> izleyeBastiGonder;
    std::function<void(const QString &nick)> izlemeIptalGonder;
    std::function<void(const QString &nick, const QByteArray &png)> goruntuSikayetiGonder;
    // The user and the people at the table.
    std::function<bool()> misafirMiyim;
    std::function<uint8_t()> paraliCesitNom;
    std::function<bool()> oyuncuMuyum;
    std::function<uint8_t(const QString &nick)> yerNo;
    std::function<bool(const QString &nick)> kamerasiVarMi;
    std::function<bool()> donanimHizlandirma;
    // The membership prompt and the camera test of the room screen.
    std::function<void()> superOlun;
    std::function<void()> kameraTesti;
};

class TKamerasiniGoster : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSikayetSiniri = 2;
    static constexpr int kKabulSiniri = 3;
    static constexpr int kParasizIzlemeMs = 20000;
    static constexpr int kSikayetOnayMs = 8000;
    static constexpr ui::AlphaColor kDurumRengi[4] = {0xFF5A5555, 0xFF507ECA, 0xFF446E46, 0xFF814532};
    static constexpr ui::AlphaColor kIzliyorRengi = 0xFF814532;
    static constexpr ui::AlphaColor kAltRengi = 0xFFF8F8F8;

    // A tile for the sira-th other seat (1, 2, 3) inside zemin.
    TKamerasiniGoster(QWidget *zemin, TMasaKameraOrtami &ortam, uint8_t sira, const QString &Nick,
                      uint8_t KameraDurum);
    ~TKamerasiniGoster() override;

    QString GetNick() const;
    // deger: 0 no camera, 1 has one, 2 open for watching, 3 I watch him; yeniNicki "." keeps the
    // player, another nick (or empty: a free seat) replaces him and resets his counters.
    void SetKameraDurum(uint8_t deger, const QString &yeniNicki);
    void SetBeniIzliyor(bool deger);

    // The remote view's watch/close button and complaint button.
    void HandleTileWatchButton(const QString &Nick, bool kopart);
    void HandleTileImageComplaint(const QString &Nicki, const QImage &bmp);
    // The answer of the complaint confirmation.
    void SendTileImageComplaint(const QString &Id, bool sonuc);
    void StopWatchingTilePlayer(const QString &Nick, bool temizle);
    // The table's rules that reach into the tile: my watch request was accepted; a frame of the
    // player arrived (shown while I watch him; the 20 s rule of a non-member may end the watch).
    void IzlemeKabulEdildi();
    bool KareGeldi(const TMemoryStream &stream);

    uint8_t KameraDurum() const { return m_kameraDurum; }
    bool Beniizliyor() const { return m_beniizliyor; }
    int GsikayetSay() const { return m_gsikayetSay; }
    int AckapatSay() const { return m_ackapatSay; }
    bool izlemeZamanLimit() const { return m_izlemeZamanLimit; }
    TfrKarsiKameraGosterici *Kamerasi() const { return m_kamerasi; }
    ui::RectWidget *RecUst() const { return m_recUst; }
    ui::RectWidget *RecAlt() const { return m_recAlt; }
    ui::LabelWidget *Lizliyor() const { return m_lizliyor; }
    QString sonIpucu() const { return m_sonIpucu; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void Ipucu(const QString &metin, int sure);
    qint64 Simdi() const;
    void yerlestir();

    TMasaKameraOrtami &m_ortam;
    ui::Clock &m_saat;
    ui::RectWidget *m_recUst = nullptr;
    ui::RectWidget *m_recAlt = nullptr;
    ui::LabelWidget *m_lNick = nullptr;
    ui::LabelWidget *m_lizliyor = nullptr;
    QPointer<TfrKarsiKameraGosterici> m_kamerasi;
    uint8_t m_kameraDurum = 0;
    bool m_beniizliyor = false;
    int m_gsikayetSay = 0;
    int m_ackapatSay = 0;
    std::optional<qint64> m_izlemeBaslamaZaman;
    bool m_izlemeZamanLimit = false;
    QString m_sonIpucu;
};
