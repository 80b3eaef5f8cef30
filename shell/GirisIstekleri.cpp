/*
 * Passes the login tabs' requests and questions on to the session module. Requests go to free
 * functions of the same names, which get the module as their first argument, while state is read
 * straight from the module's fields at each call. Nothing is cached here, so a getter gives the
 * module's value of that moment.
 */
#include "shell/GirisIstekleri.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LoginRequests.h"
#include "common/UiTexts.h"
#include "shell/ShellLog.h"

// The leading :: is needed here and in the other forwarders: without it the name would find the
// member function itself, which hides the free function.
void TGirisIstekleri::KayitliGirisiGonder(bool kayitguncelleme, const QString &Nick, const QString &Sifre)
{
    ::KayitliGirisiGonder(m_dmb, kayitguncelleme, Nick, Sifre);
}

void TGirisIstekleri::MisafirGirisiGonder(uint8_t Cinsiyet, uint8_t yas, const QString &Sehir)
{
    ::MisafirGirisiGonder(m_dmb, Cinsiyet, yas, Sehir);
}

void TGirisIstekleri::SifreyiTekrarGonder(const QString &Nick) { ::SifreyiTekrarGonder(m_dmb, Nick); }

void TGirisIstekleri::NickiMaileGonder(const QString &mailadres) { ::NickiMaileGonder(m_dmb, mailadres); }

void TGirisIstekleri::HemenOynaPaketiGonder() { ::HemenOynaPaketiGonder(m_dmb); }

QString TGirisIstekleri::Nickim() const { return m_dmb.Nickim; }

QString TGirisIstekleri::Sifrem() const { return m_dmb.Sifrem; }

bool TGirisIstekleri::BenMisafirmiyim() const { return m_dmb.BenMisafirmiyim(); }

void TGirisIstekleri::BaglantiyiUcur() { m_dmb.BaglantiyiUcur(); }

QString TGirisIstekleri::YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur kayitTur, const QString &Ad,
                                                           const QString &Soyad, const QString &Nick, int cinsiyet,
                                                           const QString &yas, const QString &sehir,
                                                           const QString &email, const QString &tekraremail,
                                                           const QString &sifre, bool sozlesmekabul)
{
    // The result goes back unchanged, because the caller tells a sent form (empty text) from a
    // refused one (the reason) by it.
    return ::YeniKayitUpdateAlanKontrolVeGonder(m_dmb, kayitTur, Ad, Soyad, Nick, cinsiyet, yas, sehir, email,
                                                tekraremail, sifre, sozlesmekabul);
}

TSosyalProfil TGirisIstekleri::SosyalProfil() const
{
    // Filled by position: the order must stay that of TSosyalProfil's fields, since swapping two
    // of the three texts would still compile.
    return {m_dmb.GEmail, m_dmb.Gfirst_name, m_dmb.Glast_name, m_dmb.Ggender};
}
