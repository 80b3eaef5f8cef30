#pragma once

// The extra-points conversion: the user turns his extra points ("Ekstra Puan") into score (1
// point per 4) or into fewer abandoned games (1 per 8), from the whole balance or from half of
// it. Two radio groups, a preview line, Convert and Cancel. Convert checks membership and the
// arithmetic, sends the conversion and lowers the session's balance at once. The profile dialog
// opens it (ProfildenAc) on layer 3; the dialog module owns it there; main thread only.

#include <QWidget>

#include <cstdint>

class IOdaKabuk;
class TIsikliResim;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrEkstraPuanDonustur : public QWidget
{
    Q_OBJECT
public:
    TfrEkstraPuanDonustur(IOdaKabuk &AltYapi, uint8_t katmanNo, int32_t ozelPuan);
    ~TfrEkstraPuanDonustur() override;

    // What the profile dialog does with its balance: more than 7 opens the conversion on layer 3
    // (290 x 290 units) and closes the profile (layer 1); otherwise the hint "Ekstra puan dönüşüm
    // için yeterli değil". Returns the dialog when one was opened.
    static TfrEkstraPuanDonustur *ProfildenAc(IOdaKabuk &AltYapi, int32_t ozelPuan);

    void BdonusturClick();
    void BiptalClick();
    // A tap on one of the four choices.
    void SecimTiklandi(TIsikliResim *secim);
    QString Onizleme() const;

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *Bdonustur = nullptr;
    TMyButtonRect *Biptal = nullptr;
    QWidget *Ly1 = nullptr, *Ly1Ust = nullptr, *Ly1alt = nullptr;
    QWidget *Ly2 = nullptr, *Ly2Ust = nullptr, *Ly2alt = nullptr;
    QWidget *LyAciklama = nullptr;
    ui::LabelWidget *LAciklama = nullptr;
    TIsikliResim *iR1 = nullptr, *iR2 = nullptr, *iR3 = nullptr, *iR4 = nullptr;
    TIsikliResim *seciliG1 = nullptr, *seciliG2 = nullptr;

private:
    void hesapla();
    void ipucu(int metin, const QString &ek = QString());

    IOdaKabuk &AltYapi;
    double xcarpan, ycarpan;
    uint8_t katmanNo;
    int32_t ozelPuan;
};
