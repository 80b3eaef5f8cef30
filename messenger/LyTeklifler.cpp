/*
 * Shows friend offers as rows, one per nick, and leaves the keeping and removing of rows to
 * TTeklifSatirListesi. TeklifEkle replaces or drops an offer as needed, has the panel add and mark
 * the tab, then appends the row. When the row list reports that the last row went, the callback
 * given in the constructor takes the tab off the panel.
 */
#include "messenger/LyTeklifler.h"

#include "common/UyariSiniri.h"
#include "common/Rounding.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnTeklifPaneli.h"
#include "messenger/RecTeklifSatir.h"
#include "messenger/TeklifSatirListesi.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"

#include <algorithm>

TLyTeklifler::TLyTeklifler(QWidget *zemin, TEkran *ekran_, IMsnTeklifPaneli *KelvozTazu_)
    : QWidget(zemin), KelvozTazu(KelvozTazu_), ekran(ekran_)
{
    // Without a screen context, or with a factor that is not positive, the scale is 1.0; a zero
    // would collapse the bar and the text.
    m_s = ekran_ && ekran_->getDikeyXCarpan() > 0 ? ekran_->getDikeyXCarpan() : 1.0;
    setObjectName(QStringLiteral("LyTeklifler"));
    setAccessibleName(GetMessengerText(35));
    m_baslikBar = new ui::RectWidget(this);
    m_baslikBar->setObjectName(QStringLiteral("RecTeklifBaslik"));
    m_baslikBar->setFillColor(0xFF88D5F2);
    m_baslikBar->setStroke(0, 0);
    m_baslik = new ui::LabelWidget(GetMessengerText(36) + QStringLiteral(":"), m_baslikBar);
    m_baslik->setObjectName(QStringLiteral("LTeklifBaslik"));
    m_baslik->setAccessibleName(GetMessengerText(36));
    m_baslik->setFontSize(RoundToInt(14 * m_s));
    m_baslik->setColor(ui::colors::Black);
    m_baslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_sbZemin = new QWidget(this);
    m_sbZemin->setObjectName(QStringLiteral("LySbZemin"));
    Sb = new TMyVertScrollBox(m_sbZemin);
    Sb->setObjectName(QStringLiteral("SbTeklifler"));
    Sb->setAccessibleName(GetMessengerText(35));
    // When a deferred removal took the last offer, the tab goes too.
    m_satirlar = std::make_unique<TTeklifSatirListesi>(Sb, m_s, [this] {
        if (KelvozTazu) {
            KelvozTazu->AnaTabBaslikCikart(4);
            KelvozTazu->AnaTabSec(1);
        }
    });
    if (zemin)
        setGeometry(zemin->rect());
}

// Defined here because unique_ptr needs the complete type, which the header only declares. The row
// list goes before Sb, as Qt deletes child widgets later, in the base destructor.
TLyTeklifler::~TLyTeklifler() = default;

int TLyTeklifler::SatirSayisi() const { return m_satirlar->Sayi(); }

TRecTeklifSatir *TLyTeklifler::Satir(int i) const { return m_satirlar->Satir(i); }

void TLyTeklifler::resizeEvent(QResizeEvent *)
{
    // With a scale of 1.5 and a height of 600 the bar takes 54 and the scrolling part 546.
    const int bar = RoundToInt(36 * m_s);
    m_baslikBar->setGeometry(0, 0, width(), bar);
    const int m5 = RoundToInt(5 * m_s);
    m_baslik->setGeometry(m5, 0, std::max(0, width() - m5), bar);
    // The whole width of the panel on the desktop, where the window is wider than a phone.
    m_sbZemin->setGeometry(0, bar, width(), std::max(0, height() - bar));
    Sb->setGeometry(m_sbZemin->rect());
}

void TLyTeklifler::TeklifEkle(const QString &Nick, uint8_t Yas, uint8_t cinsiyet, const QString &sehir,
                              uint8_t profilVarMi, uint8_t superMi)
{
    // One row per offering nick: his newer offer takes the place of the one shown.
    if (TRecTeklifSatir *eski = m_satirlar->Bul(Nick)) {
        // A new row follows at once, so the tab has to stay; TeklifGeriAlindi passes true because
        // there it may go with the last row.
        m_satirlar->Cikar(eski, false);
    } else if (SatirSayisi() >= kEnFazlaSatir) {
        qCWarningSinirli(lcMessenger) << "An offer beyond the page's" << kEnFazlaSatir << "rows was dropped";
        return;
    }
    // Comes after the limit test, so a dropped offer does not mark the tab.
    if (KelvozTazu)
        KelvozTazu->TeklifTabiEkleIsaretle();
    auto *satir = new TRecTeklifSatir(Sb->GetLyZemin(), ekran, KelvozTazu, Nick, Yas, cinsiyet, sehir, profilVarMi,
                                      superMi, false);
    m_satirlar->Ekle(satir);
}

void TLyTeklifler::TeklifGeriAlindi(const QString &Nick)
{
    // A nick without a row is ignored, so a withdrawal may come after the offer was already
    // answered.
    if (TRecTeklifSatir *satir = m_satirlar->Bul(Nick))
        m_satirlar->Cikar(satir, true);
}

void TLyTeklifler::BeniYokEt(TRecTeklifSatir *Satir) { m_satirlar->BeniYokEt(Satir); }

void TLyTeklifler::HepsiniTemizle() { m_satirlar->HepsiniTemizle(); }

void TLyTeklifler::HintGoster(const QString &mesaj)
{
    // Without a panel the width ratio handed to the toast is 0.
    new TfrHintDialogPlus(this, QStringLiteral("BeklenmedikHataTeklifHint"), ekran, mesaj, 6000,
                          ztZemineTiklanincaBeniYokEt, KelvozTazu ? KelvozTazu->hintIcinEkranWOran() : 0,
                          ui::colors::Black);
}

void TLyTeklifler::ScrollZeminYukseklikBastanAyarla() { m_satirlar->ZeminYukseklikBastanAyarla(); }

void TLyTeklifler::GorunurOlduBarlariAyarla() { Sb->GorunurOlduBarlariAyarla(); }
