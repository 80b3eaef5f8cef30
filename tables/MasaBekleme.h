#pragma once

// The table the user sits at or watches while the program has no online table surface of its
// own: the table's number and options, who sits at each seat, the warning band ("Masa
// sahibinin oyunu başlatması bekleniyor", "Oyun yarım kaldı.Oyuncu gelmesi bekleniyor..."),
// the table's chat lines and the leave button, which sends the leave request. The table-event
// dispatcher creates it on the room screen's table tab and frees it when the user leaves the
// table or the room. Main thread only.

#include "protocol/SharedRecords.h"
#include "tables/IMasaYuzeyIslemleri.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TMasaBekleme : public QWidget, public IMasaYuzeyIslemleri
{
    Q_OBJECT
public:
    TMasaBekleme(QWidget *parent, TOyunNo oyun, uint8_t masano, const TMasaRec &ozellik, double xcarpan,
                 double ycarpan, std::function<void()> ayril);
    ~TMasaBekleme() override;

    // IMasaYuzeyIslemleri
    uint8_t MasaNoVer() const override { return m_masano; }
    void AdamiOturt(uint8_t gercekYer, const QString &Nick, uint8_t ikonNo) override;
    void AdamiKaldir(const QString &Nick, bool skoraElleme) override; // no scores here
    void SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu) override;
    void UyariBandiGoster(uint8_t tur, const QString &yazi) override;
    void UyariBandiGizle() override;
    void MasaOzellikDegisti(uint8_t ozellikNo, uint8_t deger) override;
    bool OyuncuSayisiTamMi() const override;
    void UyariGoster(const QString &yazi, int sure) override;

    QString KoltuktakiNick(int yer) const { return (yer >= 0 && yer < 4) ? m_nickler[size_t(yer)] : QString(); }
    QString BantYazisi() const;
    bool BantGorunur() const;
    QStringList SohbetSatirlari() const { return m_satirlar; }
    TMyButtonRect *AyrilButonu() const { return m_ayril; }
    TMyButtonRect *DavetButonu() const { return m_davet; }
    TMyButtonRect *OzellikButonu() const { return m_ozellik_; }
    void Ayril();
    // What the invite button does (the button shows only when set).
    void setDavetEt(std::function<void()> davetEt);
    // What the table-properties button does.
    void setOzellikler(std::function<void()> ozellikler) { m_ozelliklerProc = std::move(ozellikler); }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void yenile();

    TOyunNo m_oyun;
    uint8_t m_masano;
    TMasaRec m_ozellik;
    double xc, yc;
    std::function<void()> m_ayrilProc;
    std::array<QString, 4> m_nickler;
    QStringList m_satirlar;
    ui::RectWidget *m_zemin = nullptr;
    ui::LabelWidget *m_baslik = nullptr;
    ui::LabelWidget *m_ozellikYazi = nullptr;
    std::array<ui::LabelWidget *, 4> m_koltuklar{};
    ui::RectWidget *m_bant = nullptr;
    ui::LabelWidget *m_bantYazi = nullptr;
    ui::LabelWidget *m_sohbet = nullptr;
    TMyButtonRect *m_ayril = nullptr;
    TMyButtonRect *m_davet = nullptr;
    TMyButtonRect *m_ozellik_ = nullptr;
    std::function<void()> m_ozelliklerProc;
    std::function<void()> m_davetEt;
};
