#pragma once

// One page of online search results: a top bar with "Sonraki >>" (when more pages exist) and
// "Kapat", and the result rows in a scrolling list. A row whose offer was sent or that was
// hidden goes on the next timer turn; the last row of the last page closes the dialog. Hosted
// by the add-contact page in a Plus surface dialog, which owns it; main thread.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class IMsnTeklifPaneli;
class TEkran;
class TMyButtonRect;
class TMyVertScrollBox;
class TRecTeklifSatir;
class TTeklifSatirListesi;

class TfrAramaSonuclari : public QWidget
{
    Q_OBJECT
public:
    TfrAramaSonuclari(IMsnTeklifPaneli *KelvozTazu, TEkran *ekran, bool sonrakiVarmi, int32_t kacinciBlok,
                      uint8_t cinsiyet);
    ~TfrAramaSonuclari() override;

    void Ekle(const QString &Nick, uint8_t yas, const QString &sehir, uint8_t profilVarMi, bool teklifYok);
    void BeniYokEt(TRecTeklifSatir *Satir);
    void BsonrakiClick();
    void BKapatClick();
    void OrientationChanged();
    void Ortala();

    int SatirSayisi() const;
    TRecTeklifSatir *Satir(int i) const;
    TMyButtonRect *Bsonraki = nullptr;
    TMyButtonRect *BKapat = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IMsnTeklifPaneli *KelvozTazu;
    QPointer<TEkran> ekran;
    double m_s = 1;
    int32_t kacinciBlok;
    uint8_t cinsiyet;
    QWidget *recZemin = nullptr;
    QWidget *LyUst = nullptr;
    QWidget *LySbZemin = nullptr;
    TMyVertScrollBox *Sb = nullptr;
    std::unique_ptr<TTeklifSatirListesi> m_satirlar;
};
