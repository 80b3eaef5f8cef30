#pragma once

// The part of the shell's event reader that hands the room's events to the room side: the
// numbered events of the room screen, its private panels and the lobby lists, and the typed
// callbacks of the room's traffic (private and public lines, pictures, lobby lists,
// complaints). Each goes to the room screen's interface (IOdaEkrani, its IOzelPaneller) or to
// the room side's dialogs (IOdaTarafi); what the game side also follows is handed on to it. A
// room side that is not plugged in is logged, never a crash. Owned by the event reader (one per
// run). Main thread only.

#include "shell/OlayYardimcisi.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class TOdaOlayIletici : private TOlayYardimcisi
{
public:
    // Event 27 sends a text on the user's behalf at most once per nick in this many ms.
    static constexpr int64_t kOnunAdinaAralikMs = 5000;

    TOdaOlayIletici(TfrOyunAltYapi &frAltYapi, TOyunNo oyunNo, std::shared_ptr<TOlayDurumu> durum);

    // The monotonic clock (ms) of event 27's limit.
    void setSaat(std::function<int64_t()> saat) { m_saat = std::move(saat); }

    // ---- Numbered events, by code
    void Ol19KisiGeldi(const TOlayMetinleri &m);
    void Ol20KisiAyrildi(const TOlayMetinleri &m);
    void Ol21OdaDuyurusu(const TOlayMetinleri &m);
    void Ol22OzelRedDegisti(const TOlayMetinleri &m);
    void Ol23OzelMesajAc(const TOlayMetinleri &m);
    void Ol25Yaziyor(const TOlayMetinleri &m);
    void Ol26EngelDurumu(const TOlayMetinleri &m);
    void Ol27OnunAdinaGonder(const TOlayMetinleri &m);
    void Ol28DigerOdalar(const TOlayMetinleri &m);
    void Ol30KayanYazi(const TOlayMetinleri &m);
    void Ol31KayanYaziBaslat(const TOlayMetinleri &m);
    void Ol33KameraDurumu(const TOlayMetinleri &m);
    void Ol34KameraBagiKoptu(const TOlayMetinleri &m);
    void Ol36KarsiKameraDegisti(const TOlayMetinleri &m);
    void Ol38TeklifSonucu(const TOlayMetinleri &m);
    void Ol39YazmaIzni(const TOlayMetinleri &m);
    void Ol40FotoIzni(const TOlayMetinleri &m);
    void Ol41EnIyiler(const TOlayMetinleri &m);
    void Ol42EnIyilerSatiri(const TOlayMetinleri &m);
    void Ol43IkonDegisti(const TOlayMetinleri &m);
    void Ol78Bildirim(const TOlayMetinleri &m);

    // ---- The room's typed callbacks (the program is not closing)
    void OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, bool ozelyoksaolustur,
                            bool onungercekmesaji);
    void GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t boyut, bool gecti);
    void JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick, uint8_t cinsiyet,
                            uint8_t yas, const QString &sehir, int32_t bakanSay, int32_t ozelPuan, int32_t begenenSay,
                            int32_t begenmeyenSay, uint8_t begendimMi);
    void GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste);
    void SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden, const QStringList &Satirlar);

private:
    int64_t Simdi() const;

    QPointer<QWidget> m_odaDegistirListesi;
    QPointer<QWidget> m_enYuksekPuanlar;
    std::function<int64_t()> m_saat;
    std::unordered_map<std::string, int64_t> m_onunAdinaSon; // nick -> last auto-send (ms)
};
