/*
 * Shows one block of search results and lets the user act on its rows. The caller adds people
 * through Ekle, which builds a row inside the scroll box and hands it to m_satirlar, the list that
 * answers for the rows from then on. Whether Bsonraki is hidden doubles as the mark of the last
 * block, read by both the layout and the list's callback. Both buttons speak to the panel first
 * and close the hosting surface last.
 */
#include "messenger/frAramaSonuclari.h"

#include "common/Rounding.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/TeklifSatirListesi.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/plus/Ekran.h"

#include <algorithm>

namespace {
} // namespace

TfrAramaSonuclari::TfrAramaSonuclari(IMsnTeklifPaneli *KelvozTazu_, TEkran *ekran_, bool sonrakiVarmi,
                                     int32_t kacinciBlok_, uint8_t cinsiyet_)
    : KelvozTazu(KelvozTazu_), ekran(ekran_), kacinciBlok(kacinciBlok_), cinsiyet(cinsiyet_)
{
    // With no screen, or a factor that is not above zero, the scale falls back to 1.
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("frAramaSonuclari"));
    setAccessibleName(Msn(20));
    auto *z = new ui::RectWidget(this);
    z->setObjectName(QStringLiteral("recZemin"));
    z->setFillColor(0xFFF3F8FE);
    z->setStroke(0, 0);
    recZemin = z;
    LyUst = new QWidget(recZemin);
    LyUst->setObjectName(QStringLiteral("LyUst"));
    const int font = RoundToInt(14 * m_s);
    Bsonraki = MsnDugme(LyUst, QStringLiteral("Bsonraki"), Msn(80) + QStringLiteral(" >>"), font,
                        [this] { BsonrakiClick(); });
    BKapat = MsnDugme(LyUst, QStringLiteral("BKapat"), Msn(56), font, [this] { BKapatClick(); });
    // isHidden() reports this explicit choice even while the dialog itself is not on show yet;
    // isVisible() would be false for either kind of page until then.
    Bsonraki->setVisible(sonrakiVarmi);
    LySbZemin = new QWidget(recZemin);
    LySbZemin->setObjectName(QStringLiteral("LySbZemin"));
    Sb = new TMyVertScrollBox(LySbZemin);
    Sb->setObjectName(QStringLiteral("SbAramaSonuclari"));
    Sb->setAccessibleName(Msn(20));
    // The last row of the last page closes the dialog.
    m_satirlar = std::make_unique<TTeklifSatirListesi>(Sb, m_s, [this] {
        if (Bsonraki->isHidden())
            BKapatClick();
    });
    // Escape only closes the page, the keyboard going back to what opened it: "Kapat" also takes
    // the messenger to its contact list, which a key meant to go back must not do.
    ui::iptalIslemiAta(this, [this] {
        if (ekran)
            ekran->YuzeyDialogPlusKapat(this);
    });
    const int w = ekran_ && ekran_->getDikeyEkranW() > 0 ? ekran_->getDikeyEkranW() : RoundToInt(320 * m_s);
    resize(w, RoundToInt(300 * m_s));
}

// Defined here because the header only forward declares TTeklifSatirListesi and unique_ptr needs
// the full type to delete it. As a member, the list goes before the QWidget base deletes the child
// widgets, Sb among them.
TfrAramaSonuclari::~TfrAramaSonuclari() = default;

int TfrAramaSonuclari::SatirSayisi() const { return m_satirlar->Sayi(); }

TRecTeklifSatir *TfrAramaSonuclari::Satir(int i) const { return m_satirlar->Satir(i); }

void TfrAramaSonuclari::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    recZemin->setGeometry(rect());
    const int bar = RoundToInt(36 * s), m4 = RoundToInt(4 * s), m3 = RoundToInt(3 * s);
    LyUst->setGeometry(0, m4, width(), bar);
    const int bw = RoundToInt(100 * s);
    Bsonraki->setGeometry(m3, 0, bw, bar);
    // On the last page "Kapat" moves into the free left place: at scale 1 it stands at 3,
    // otherwise at 3 + 100 + 20 = 123.
    BKapat->setGeometry(Bsonraki->isHidden() ? m3 : m3 + bw + RoundToInt(20 * s), 0, bw, bar);
    const int y = m4 + bar + m4;
    // At scale 1 the list starts at 4 + 36 + 4 = 44, so a height of 300 leaves it 253. A page
    // lower than that gets a height of 0, not a negative one.
    LySbZemin->setGeometry(0, y, width(), std::max(0, height() - y - m3));
    Sb->setGeometry(LySbZemin->rect());
}

void TfrAramaSonuclari::Ekle(const QString &Nick, uint8_t yas, const QString &sehir, uint8_t profilVarMi,
                             bool teklifYok)
{
    // The gender is not a parameter of Ekle: each row takes the one the page was made with.
    auto *satir =
        new TRecTeklifSatir(Sb->GetLyZemin(), ekran, KelvozTazu, Nick, yas, cinsiyet, sehir, profilVarMi, 0, true);
    if (teklifYok)
        satir->setTeklifEtEnabledFalse();
    m_satirlar->Ekle(satir);
}

void TfrAramaSonuclari::BeniYokEt(TRecTeklifSatir *Satir) { m_satirlar->BeniYokEt(Satir); }

void TfrAramaSonuclari::BsonrakiClick()
{
    // The request goes out before the close, since it reads this page's members and the close may
    // end the page. The block number is sent as stored; nothing is added to it here.
    if (TLyKisiEkle *k = KelvozTazu ? KelvozTazu->KisiEkle() : nullptr)
        k->AramaPaketiGonder(kacinciBlok, cinsiyet);
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrAramaSonuclari::BKapatClick()
{
    if (KelvozTazu)
        KelvozTazu->AnaTabSec(1);
    if (ekran)
        ekran->YuzeyDialogPlusKapat(this);
}

void TfrAramaSonuclari::OrientationChanged() { m_satirlar->ZeminYukseklikBastanAyarla(); }

void TfrAramaSonuclari::Ortala()
{
    if (QWidget *p = parentWidget()) {
        // The page takes the host's full height but keeps its width: 320 in a host of 480 stands
        // at x = 80.
        resize(width(), p->height());
        move((p->width() - width()) / 2, 0);
    }
}
