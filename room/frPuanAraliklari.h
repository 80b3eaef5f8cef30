#pragma once

// Two static legends of the room menu. TfrPuanAraliklari: the eight score-band icons with the
// score range of each band for the running game (bands 2 to 9, top to bottom). TfrSembollerChat:
// the six symbols of a chat room's rows with what each means. Both have OK only and are laid out
// by BoyutlariAyarla once the dialog module has sized them. A screen reader reads each row once,
// by its text (the picture beside it stands for the same). Owned by the dialog module on
// layer 1; main thread only.

#include <QWidget>

#include <array>

class IOdaKabuk;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
class RectWidget;
} // namespace ui

// One row of a legend: the icon at the left and its text.
struct TLejantSatiri
{
    QWidget *Ly = nullptr;
    ui::ImageWidget *i = nullptr;
    ui::LabelWidget *L = nullptr;
};

class TfrLejant : public QWidget
{
    Q_OBJECT
public:
    void BoyutlariAyarla();
    void BTamamClick();
    int SatirAdet() const { return m_satirSayisi; }
    const TLejantSatiri &Satir(int i) const { return m_satirlar.at(size_t(i)); }

    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BTamam = nullptr;

protected:
    // bolen: the frame height over a row's height; altOran: the bottom strip over a row;
    // dugmeOran: the button's share of the strip's width.
    TfrLejant(IOdaKabuk &AltYapi, const QString &ad, int satirSayisi, double bolen, double altOran, double dugmeOran);
    void satirKur(int i, const QString &resim, const QString &yazi);
    void resizeEvent(QResizeEvent *e) override;

    IOdaKabuk &AltYapi;
    double xcarpan, ycarpan;

private:
    std::array<TLejantSatiri, 8> m_satirlar{};
    int m_satirSayisi;
    double m_bolen, m_altOran, m_dugmeOran;
};

class TfrPuanAraliklari : public TfrLejant
{
    Q_OBJECT
public:
    explicit TfrPuanAraliklari(IOdaKabuk &AltYapi);
    // The band pictures of bands 2 to 9.
    static QString BantResmi(int bant);
};

class TfrSembollerChat : public TfrLejant
{
    Q_OBJECT
public:
    explicit TfrSembollerChat(IOdaKabuk &AltYapi);
};

// The room menu's openers: each legend on layer 1 (the bands 0.9 of the height and 144 units
// wide, the symbols half the height and half the width), background taps closing neither.
void PuanAraliklariniGoster(IOdaKabuk &AltYapi);
void SembolleriGoster(IOdaKabuk &AltYapi);
