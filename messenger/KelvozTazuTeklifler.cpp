// The messenger panel's side of friend offers, adding contacts, the online search and profile
// pictures: its screen context for the Plus dialogs, the offers tab, the pages, and the
// dispatcher's events for them (53 kinds 3 to 5, 62, 66, 67, 71, 72) and for the drop.

#include "messenger/KelvozTazuOrtak.h"

#include "common/Rounding.h"
#include "messenger/LyKisiEkle.h"
#include "messenger/LyTeklifler.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MessengerPaketleri.h"
#include "messenger/frProfilResimGoster.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frHintDialogPlus.h"


namespace {
} // namespace

void TKelvozTazuOrtak::tekliflerKur()
{
    const double s = m_ayar.s;
    // The panel's screen context for its Plus dialogs: it lays out for the panel's scale (320 x 480
    // design units times s) and is not given the main form.
    TEkranOrtam ortam;
    ortam.uygulamaKlavyesi = false;
    if (!m_ekran)
        m_ekran = std::make_unique<TEkran>(nullptr, this, ptExeTest, wtXHDPI, RoundToInt(320 * s), RoundToInt(480 * s),
                                       nullptr, nullptr, nullptr, nullptr, false, false,
                                       QStringLiteral("KelvozListem"), nullptr, 1, nullptr, nullptr, ortam);
    LyTeklifler = new TLyTeklifler(this, m_ekran.get(), this);
    LyTeklifler->hide();
    m_kisiEkleSayfasi = new TLyKisiEkle(LyKisiEkle, m_ekran.get(), this);
}

void TKelvozTazuOrtak::PaketGonder(TStreamPtr stream) { m_oturum->Gonder(std::move(stream)); }

void TKelvozTazuOrtak::ResimIste(const QString &Nicki, uint8_t DonusNo, QWidget *zemin)
{
    if (!zemin)
        zemin = this;
    bekleToast(zemin, QStringLiteral("ProfilResmiHint") + QString::number(DonusNo), Msn(22) + QStringLiteral("..."));
    PaketGonder(MsnPaket::NickVeBayt(MsnPaket::kProfilResmi, Nicki, DonusNo));
}

bool TKelvozTazuOrtak::ListedeVar(const QString &Nick) const
{
    return m_oturum->Liste().BuKullaniciyiBul(Nick) != nullptr;
}

int TKelvozTazuOrtak::ArkadasSayisi() const { return m_oturum->Liste().AnaGrupKullaniciSayisiVer(1, false); }

QString TKelvozTazuOrtak::Nickim() const { return m_oturum->Nickim(); }

bool TKelvozTazuOrtak::getParali() const { return m_oturum->getParali(); }

void TKelvozTazuOrtak::AramaSonucundaGostermeEkle(const QString &Nick)
{
    if (!AramaSonucundaGosterilmez(Nick))
        AramaSonucundaGosterme << Nick;
}

bool TKelvozTazuOrtak::AramaSonucundaGosterilmez(const QString &Nick) const
{
    return AramaSonucundaGosterme.contains(Nick, Qt::CaseInsensitive);
}

void TKelvozTazuOrtak::TeklifTabiEkleIsaretle()
{
    if (m_tab4) {
        if (m_tab != 4)
            m_tab4->SetMesajGeldi(true);
        return;
    }
    m_tab4 = anaSekme(QStringLiteral("msnTab4"), Msn(35), 4);
    setTabOrder(m_tab3 ? m_tab3 : m_tab2, m_tab4); // beside the other tabs, as it is seen
    m_tab4->SetMesajGeldi(true);
    m_tab4->show();
    yerlesim();
}

void TKelvozTazuOrtak::AnaTabBaslikCikart(int tekilindis)
{
    if (tekilindis != 4 || !m_tab4)
        return;
    TMyButtonRect *t = m_tab4;
    m_tab4 = nullptr;
    t->hide();
    t->deleteLater();
    HandleMainTabSelected(1);
}

void TKelvozTazuOrtak::teklifOlayi(const TMessengerOlayi &o)
{
    TDialogYonetici *y = m_ekran->getDialogYonetici();
    switch (o.kod) {
    case 0: // the drop: offers and Plus dialogs go; late answers find no toast
        LyTeklifler->HepsiniTemizle();
        AnaTabBaslikCikart(4);
        y->TumunuYokEt();
        break;
    case 53:
        if (o.tur == 3 || o.tur == 4) {
            m_kisiEkleSayfasi->TeklifCevabiGeldi(o);
        } else if (o.tur == 5 && !o.sayilar.empty()) {
            const int64_t sonuc = o.sayilar[0];
            if (sonuc >= 1 && sonuc <= 3) {
                y->BuIdliyiYokEt(QStringLiteral("TeklifKabulHint"));
                if (!o.metin.isEmpty())
                    LyTeklifler->HintGoster(o.metin);
            }
        }
        break;
    case 66: // the nick removed me: an offer of his still waiting here is taken back
        LyTeklifler->TeklifGeriAlindi(o.nick);
        break;
    case 62:
        // An offer from a friend already listed would give him a second row when accepted.
        if (const TMsnListeSatir *satir = m_oturum->Liste().BuKullaniciyiBul(o.nick);
            satir && satir->getUstBaslikID() == 1) {
            qCInfo(lcMessenger) << "An offer from a contact already in the friends group was dropped";
            break;
        }
        if (o.sayilar.size() == 4 && !o.nick.isEmpty())
            LyTeklifler->TeklifEkle(o.nick, uint8_t(o.sayilar[0]), uint8_t(o.sayilar[1]), o.metin,
                                    uint8_t(o.sayilar[2]), uint8_t(o.sayilar[3]));
        break;
    case 67: {
        if (o.sayilar.empty())
            break;
        const QString id = QStringLiteral("ProfilResmiHint") + QString::number(o.sayilar[0]);
        QWidget *zemin = y->getParent(id);
        y->BuIdliyiYokEt(id);
        if (!zemin)
            break;
        QString mesaj;
        switch (o.tur) {
        case 0:
            // On the surface it was asked from (a chat window's form, or the panel).
            TfrProfilResimGoster::Goster(m_ekran.get(), zemin, o.nick, o.veri);
            break;
        case 1: mesaj = o.nick + QStringLiteral(" : ") + Msn(52); break;
        case 2: mesaj = o.nick + QStringLiteral(" : ") + Msn(53); break;
        case 3: mesaj = o.nick + QStringLiteral(" : ") + Msn(54); break;
        case 5: mesaj = o.nick + QStringLiteral(" : ") + Msn(24); break;
        case 4: mesaj = Msn(55); break;
        default: break;
        }
        if (!mesaj.isEmpty())
            new TfrHintDialogPlus(zemin, QStringLiteral("RBHHint"), m_ekran.get(), mesaj, 6000,
                                  ztZemineTiklanincaBeniYokEt, hintIcinEkranWOran(), ui::colors::Black);
        break;
    }
    case 71:
        m_kisiEkleSayfasi->OnlineSayilarGeldi(o);
        break;
    case 72:
        m_kisiEkleSayfasi->AramaSonucuGeldi(o);
        break;
    default:
        break;
    }
}
