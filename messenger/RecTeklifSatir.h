#pragma once

// One row of the friend offers page or of the online search results: the star of a paid
// member, the nick with gender, age and city, and three buttons in a lower strip ("Resmi",
// "Kabul", "İptal" for an offer; "Resmi", "Teklif Et", "x" for a search result). The row takes
// the pointer events of its list itself and hands them to the button under the pointer; a
// vertical drag of more than 5 px cancels the press so the list scrolls. Owned by its page or
// results dialog, which frees it on a timer turn, never inside its own click; main thread.

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

#include "ui/base/RectWidget.h"

class IMsnTeklifPaneli;
class TEkran;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TRecTeklifSatir : public ui::RectWidget
{
    Q_OBJECT
public:
    TRecTeklifSatir(QWidget *zemin, TEkran *ekran, IMsnTeklifPaneli *KelvozTazu, const QString &Nick, uint8_t Yas,
                    uint8_t cinsiyet, const QString &sehir, uint8_t profilVarMi, uint8_t superMi, bool aramaSonucuMu);
    ~TRecTeklifSatir() override;

    // The caption: the nick capitalised, then "  ( E 30 Ankara )" when a city is known.
    static QString Baslik(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir);
    // The caption as a screen reader reads it: the gender letter said in full ("Buse, Bayan, 20,
    // Bursa").
    static QString ErisimAdi(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir);

    // On a search-result row: disables "Teklif Et" (the user is in the contact list already).
    void setTeklifEtEnabledFalse();

    const QString &getNick() const { return Nick; }
    // Buttons 1 to 3 of the lower strip.
    TMyButtonRect *Buton(int i) const { return (i >= 1 && i <= 3) ? Butonlar[size_t(i - 1)] : nullptr; }
    bool YildizGorunur() const;
    TMyButtonRect *BasiliButon() const { return m_basili; }
    // The button handler, by tag.
    void ButonTiklandi(int tag);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *butonZemini(int i) const;
    void basiliBirak(bool leave);

    QString Nick;
    IMsnTeklifPaneli *KelvozTazu;
    TEkran *ekran;
    bool aramaSonucuMu;
    double m_s = 1;
    double farkY = 36;
    double ilkY = 0;
    std::array<TMyButtonRect *, 3> Butonlar{};
    std::array<QWidget *, 3> m_butonZeminleri{};
    TMyButtonRect *m_basili = nullptr;
    QWidget *LyUst = nullptr;
    QWidget *LyAlt = nullptr;
    QWidget *m_yildizKutusu = nullptr;
    ui::ImageWidget *m_yildiz = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
};
