#pragma once

// The messenger's logic below its panel: it owns the connection module, the packet handler and
// the contact list's model, keeps the connection-status line (with the text to show at the next
// drop), the own profile, state and paid flag, and which screen the panel shows (the status
// screen or the main screens). The panel TKelvozTazuOrtak shows it and forwards the user's
// choices; tests drive it without a window.
//
// Owned by the panel; main thread only (the connection module reports there).

#include "messenger/BaglantiYonetici.h"
#include "messenger/IMessengerKabuk.h"
#include "messenger/SocketIsle.h"
#include "messenger/model/MsnListeModel.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class TMessengerOturumu : public QObject, public IMessengerHedefi
{
    Q_OBJECT
public:
    enum class TEkranTuru { Durum, Ana };

    // nick and parola as the room connection logged in with; the nick is trimmed, upper-cased
    // and sanitised, the password trimmed and upper-cased here. ayarlar: the settings file
    // (outlives the session).
    TMessengerOturumu(const QString &nick, const QString &parola, uint8_t kamera, uint8_t platform,
                      IMessengerAyarlari &ayarlar, TMessengerSureleri sureler = {}, QObject *parent = nullptr);
    ~TMessengerOturumu() override;

    // Starts over at the address server.
    void BaglanmayaBasla();
    // The status panel's reconnect button.
    void TekrarBaglan() { BaglanmayaBasla(); }

    TEkranTuru Ekran() const { return m_ekran; }
    // The status line as shown (with the "..." the panel adds) and the reconnect button.
    QString DurumYazisi() const { return m_durumYazisi; }
    bool TekrarBaglanGorunur() const { return m_tekrarBaglan; }
    const TKendiBilgim &KendiBilgim() const { return m_kendi; }
    const QString &Nickim() const { return m_nick; }
    bool GirisYapildi() const { return m_girisYapildi; }
    uint8_t getOnlineDurum() const { return m_onlineDurum; }
    bool getParali() const { return m_kendi.parali == 1; }
    TDMBaglantiYonetici &Yonetici() { return *m_yonetici; }
    TSocketIsle &SocketIsle() { return *m_socketIsle; }

    // The own state chosen from the state list (1, 3, 4 or 5): sends 77 when it differs.
    void DurumSec(uint8_t durum);
    // Asks for the privacy settings (68).
    void GizlilikIste();
    // Line check (85).
    void HatKontrol();

    // A tap on a group's title bar: toggles it and remembers the state.
    void GrupTiklandi(TMsnListeBaslik &b);

    // IMessengerHedefi
    TMsnListeModel &Liste() override { return m_liste; }
    void Gonder(TStreamPtr stream) override;
    void DurumMesaji(const QString &mesaj, bool tekrarBaglanGoster) override;
    void KopuncaBuMesajiGoster(const QString &mesaj) override { m_kopuncaBuMesaji = mesaj; }
    void BaglantiyiUcur(int ms) override;
    void DisconnectOlunca() override;
    void GirisKabul(const TKendiBilgim &bilgi) override;
    void Olay(const TMessengerOlayi &olay) override;

signals:
    // The status line, the screen or the own header changed.
    void Degisti();
    // A packet's event for the panel and the later parts.
    void OlayGeldi(const TMessengerOlayi &olay);

private:
    QString m_nick;
    QString m_parola;
    IMessengerAyarlari &m_ayarlar;
    TMsnListeModel m_liste;
    std::unique_ptr<TSocketIsle> m_socketIsle;
    std::unique_ptr<TDMBaglantiYonetici> m_yonetici;
    TEkranTuru m_ekran = TEkranTuru::Durum;
    QString m_durumYazisi;
    bool m_tekrarBaglan = false;
    QString m_kopuncaBuMesaji;
    TKendiBilgim m_kendi;
    bool m_girisYapildi = false;
    uint8_t m_onlineDurum = 1;
};
