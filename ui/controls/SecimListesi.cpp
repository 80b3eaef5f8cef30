#include "ui/controls/SecimListesi.h"

#include "ui/controls/SatirKlavyesi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QApplication>

namespace {

constexpr ui::AlphaColor kZemin = 0xFFFFFFFF;
constexpr ui::AlphaColor kCizgi = 0xFF9E9E9E;
constexpr ui::AlphaColor kSecili = 0xFF36B8E8;
constexpr ui::AlphaColor kMesajGeldi = 0xFFFFC038;

} // namespace

TSecimListesi::TSecimListesi(QWidget *zemin, const QString &ad, const QString &satirOnEki, const QString &baslik,
                             const QStringList &secenekler, int idBaslangic, int w, int satirH, int fontS,
                             TLbChange secildi, QWidget *acan)
    : ui::RectWidget(zemin), m_baslik(baslik), m_acan(acan)
{
    setObjectName(ad);
    setFillColor(kZemin);
    setStroke(kCizgi, 1);
    resize(w, satirH * int(secenekler.size()));
    for (int s = 0; s < secenekler.size(); ++s) {
        const int id = idBaslangic + s;
        auto *b = new TMyButtonRect(secenekler[s], satirOnEki + QString::number(id), id,
                                    TMyButtonRectTur::brtListeElamani, this, ui::Align::None, Qt::AlignCenter, fontS, 0,
                                    kZemin, kSecili, kMesajGeldi, secildi, false, false, QString());
        b->setGeometry(0, s * satirH, w, satirH);
        m_elemanlar.push_back(b);
    }
    // Up, Down, Home and End move between the choices, as in every list.
    ui::satirKlavyesiKur(this, this);
    hide();
    // Escape closes it alone, over the dialog it lies on; the keyboard goes back to its row.
    ui::menuKatmani(this, {}, acan);
}

TMyButtonRect *TSecimListesi::Eleman(int i) const
{
    return i >= 0 && i < int(m_elemanlar.size()) ? m_elemanlar[size_t(i)] : nullptr;
}

void TSecimListesi::Goster(QPoint p, const QString &secili)
{
    move(p);
    show();
    raise();
    TMyButtonRect *hedef = Eleman(0);
    for (TMyButtonRect *e : m_elemanlar)
        if (e->GetMyText() == secili)
            hedef = e;
    if (hedef)
        hedef->setFocus(Qt::OtherFocusReason);
}

void TSecimListesi::hideEvent(QHideEvent *e)
{
    // Before Qt hands the keyboard of a hidden widget to the next control in the chain.
    QWidget *odak = QApplication::focusWidget();
    if (odak && isAncestorOf(odak) && m_acan && ui::gosterimdeOdaklanabilir(m_acan))
        m_acan->setFocus(Qt::OtherFocusReason);
    ui::RectWidget::hideEvent(e);
}
