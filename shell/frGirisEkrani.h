#pragma once

// The start screen: the first screen the user sees and the one the shell returns to when the
// connection ends. The offline face is a column of large buttons (single player, online play,
// how to play, other apps, exit) beside the game's artwork; the online face is one picture with
// five tap regions (registered login, new account, remember me, update registration, guest)
// around a centre button. A choice only names a target screen of the shell; the screen itself
// sends nothing. Main thread only.

#include <QRect>
#include <QWidget>

#include <array>

class TfrOyunAltYapi;
class TMyButtonRect;
class TMyImageButton;
namespace ui {
class ImageWidget;
}

class TfrGirisEkrani : public QWidget
{
    Q_OBJECT
public:
    // Design regions of the online picture (256 x 320 design units): left, top, width, height.
    static constexpr std::array<std::array<int, 4>, 7> kTasarimKutular = {{
        {0, 0, 0, 0},
        {76, 40, 84, 64},
        {76, 216, 84, 64},
        {76, 104, 84, 52},
        {0, 120, 76, 80},
        {164, 120, 76, 80},
        {84, 128, 68, 64},
    }};

    TfrGirisEkrani(TfrOyunAltYapi &frAltYapi, QWidget *zemin, bool onlineMod);
    ~TfrGirisEkrani() override;

    void CreateSonrasiYap();
    void SetOnlineMod(bool Modu);
    // Puts the keyboard focus on the first control of the face on show (unless it rests on one).
    void IlkOdagiVer();
    void OfflineLayoutTekrarAyarla(bool besYildizaBak);
    void OrtaTusKapatOrtak();

    // The online picture's touch handling, in its pixel coordinates.
    void isagMouseDown(int x, int y);
    void isagMouseMove(int x, int y);
    void isagMouseUp(int x, int y);
    // The first region (1..6) holding the point, or -1.
    int BolgeBul(int x, int y) const;

    bool onlineMod() const { return m_onlineMod; }
    bool hatirla() const { return m_hatirla; }
    int SeciliIndis() const { return m_seciliIndis; }
    QRect Kutu(int i) const { return Kutular[size_t(i)]; }
    ui::ImageWidget *isag() const { return m_isag; }
    ui::ImageWidget *iKutu(int i) const { return iKutular[size_t(i)]; }
    // The centre button's region (the power picture) as assistive technology and Tab see it.
    QWidget *iGuc() const { return m_iGuc; }
    // The centre button's name while the back button is on show ("Online Menüyü Kapat"); the
    // back arrow is "Geri".
    static QString OnlineMenuyuKapatAdi() { return QString::fromUtf8("Online Menüyü Kapat"); }
    QWidget *LyOffline() const { return m_LyOffline; }
    QWidget *LyNasilOynanir() const { return m_LyNasilOynanir; }
    QWidget *LyDigerUygulamalar() const { return m_LyDigerUygulamalar; }
    TMyImageButton *iGeri() const { return m_iGeri; }
    // The column's button of an index (0 single, 1 online, 2 exit, 3 other apps, 4 how to play).
    TMyButtonRect *SutunButonu(int indis) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ResimYerlesimi();
    void KutulariHesapla();
    void SutunuKur(uint8_t outFlag);
    void SutunTiklandi(int indis);
    void GeriEylemi();
    void BesYildizKontrol();
    void DinlenmeGorunumu();
    QWidget *SatirEkle(int satirNo, int indis, const QString &yazi, const QString &ad, bool onde);

    TfrOyunAltYapi &frAltYapi;
    ui::ImageWidget *ibackground = nullptr;
    ui::ImageWidget *m_isol = nullptr;
    ui::ImageWidget *m_isag = nullptr;
    std::array<QRect, 7> Kutular{};
    std::array<ui::ImageWidget *, 7> iKutular{};
    QWidget *m_iGuc = nullptr;
    int m_seciliIndis = -1;
    bool m_hatirla = false;
    bool m_onlineMod = false;
    // The online face's pictures (the button panel and its boxes) wait until that face is first
    // shown: the offline start screen hides it.
    bool m_sagYuzBekliyor = false;
    TMyImageButton *m_iGeri = nullptr;
    QWidget *m_LyOffline = nullptr;
    QWidget *m_LyNasilOynanir = nullptr;
    QWidget *m_LyDigerUygulamalar = nullptr;
    QWidget *m_LyCikis = nullptr;
    std::array<TMyButtonRect *, 5> m_butonlar{};
};
