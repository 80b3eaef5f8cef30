#pragma once

// The camera tile of one other seat at an online table: a coloured header with the player's
// nick (its colour tells his camera state), a remote view of his camera with the filter,
// complaint and watch buttons, and a footer that says "Sizi İzliyor" while he watches the user's
// camera. The tile asks to watch and cancels, keeps the watch limits of a user who is not a paid
// member, and files image complaints (two per player). TMasaKameraAyar is what the tiles and the
// table's camera strip are given by the program; what they ask of the connection and the shell
// goes through IMasaKameraOrtami. Owned by the table's camera strip (TMasaKameralari); main
// thread only.

#include "camera/IMasaKameraOrtami.h"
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
#include <optional>

class TDmMyDialog;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// What the table's camera parts are given: the camera manager, the clock, the dialog layer, the
// scale factors, the language and the platform.
struct TMasaKameraAyar
{
    TKameraYonetici *yonetici = nullptr;
    ui::Clock *saat = nullptr; // none: the system clock
    TDmMyDialog *dialog = nullptr;
    double XCarpan = 1.0;
    double YCarpan = 1.0;
    uint8_t dilindis = 1;
    bool masaustu = true;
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

    // A tile for the sira-th other seat (1, 2, 3) inside zemin; ayar and ortam outlive it.
    TKamerasiniGoster(QWidget *zemin, const TMasaKameraAyar &ayar, IMasaKameraOrtami &ortam, uint8_t sira,
                      const QString &Nick, uint8_t KameraDurum);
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

    const TMasaKameraAyar &m_ayar;
    IMasaKameraOrtami &m_ortam;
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
