#pragma once

// The room-change list: the other rooms of the current server, one tappable row per room in
// the order they came; a tap checks whether the user may enter that room and hands the choice
// to the shell, which enters it. A later tap is ignored. Filled by the event sink row by row
// (ILobiListesi); the dialog module owns it on layer 1; main thread only.

#include "room/IOdaTarafi.h"

#include <QPointer>
#include <QWidget>

class IOdaKabuk;
class MyRoundRect;
class TMyButtonRect;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrOdaDegistirOdaListesi : public QWidget, public ILobiListesi
{
    Q_OBJECT
public:
    static constexpr int kEnFazlaOda = 200; // rows kept at most

    explicit TfrOdaDegistirOdaListesi(IOdaKabuk &AltYapi);
    ~TfrOdaDegistirOdaListesi() override;

    // ILobiListesi: a room's name (the second text is not used).
    void SatirEkle(const QString &a, const QString &b) override;
    void SonradanAyarla() override;
    void OdaStrEkle(const QString &str);
    void BiptalClick();
    void OdaTiklandi(int index);
    int OdaAdet() const { return m_index; }
    MyRoundRect *Oda(int i) const;

    ui::RectWidget *RectEnUst = nullptr; // the title strip
    ui::LabelWidget *LBaslik = nullptr;  // "Oda Değiştir"
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *Biptal = nullptr;
    TMyVertScrollBox *MySb = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IOdaKabuk &m_kabuk;
    double xcarpan, ycarpan;
    int fontS;
    double hh;
    int m_index = 0;
    bool secili = false;
    std::vector<QPointer<MyRoundRect>> m_odalar;
};
