#pragma once

// The friend offers page of the messenger panel (main tab 4 "Teklifler"): a heading and one
// row per offering nick in a scrolling list, newest last: a second offer of one nick takes the
// place of his first (his row goes, the new one comes last), and an offerer who takes his offer
// back (he removed me, 66) takes his row away. Accepting or refusing sends one packet and removes
// the row on the next timer turn; when the last row goes, the tab goes too. Owned by the panel;
// main thread.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class IMsnTeklifPaneli;
class TEkran;
class TMyVertScrollBox;
class TRecTeklifSatir;
class TTeklifSatirListesi;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TLyTeklifler : public QWidget
{
    Q_OBJECT
public:
    // The most rows the page keeps; a further offer is dropped (and logged).
    static constexpr int kEnFazlaSatir = 500;

    TLyTeklifler(QWidget *zemin, TEkran *ekran, IMsnTeklifPaneli *KelvozTazu);
    ~TLyTeklifler() override;

    void TeklifEkle(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir, uint8_t profilVarMi,
                    uint8_t superMi);
    // The nick took his offer back (he removed me): his row goes at once, and the tab with the
    // last row.
    void TeklifGeriAlindi(const QString &Nick);
    // Deferred removal of a row (never inside its own click).
    void BeniYokEt(TRecTeklifSatir *Satir);
    void HepsiniTemizle();
    // A toast "BeklenmedikHataTeklifHint" over the page for 6 s.
    void HintGoster(const QString &mesaj);
    void ScrollZeminYukseklikBastanAyarla();
    void GorunurOlduBarlariAyarla();

    int SatirSayisi() const;
    TRecTeklifSatir *Satir(int i) const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IMsnTeklifPaneli *KelvozTazu;
    QPointer<TEkran> ekran;
    double m_s = 1;
    ui::RectWidget *m_baslikBar = nullptr;
    ui::LabelWidget *m_baslik = nullptr;
    QWidget *m_sbZemin = nullptr;
    TMyVertScrollBox *Sb = nullptr;
    std::unique_ptr<TTeklifSatirListesi> m_satirlar;
};
