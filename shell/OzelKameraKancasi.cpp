/*
 * Joins the private panel's camera events with the program's camera settings and passes the
 * panel's calls on to the resulting link. OzelKameraKancasiAc merges the two sets of settings
 * first, and the hook it returns then forwards nearly everything to m_b.
 */
#include "shell/OzelKameraKancasi.h"

#include "camera/KameraYonetici.h"
#include "camera/frKarsiKameraGosterici.h"

namespace {

class TOzelKameraKancasi : public IOzelKameraBaglantisi
{
public:
    TOzelKameraKancasi(QWidget *onunYeri, QWidget *benimYerim, const QString &nick, TKameraBaglantisiAyar ayar)
        : m_yonetici(ayar.yonetici), m_nick(nick), m_b(onunYeri, benimYerim, nick, std::move(ayar))
    {
    }
    bool BaglantiVar() const override { return m_b.BaglantiVar(); }
    // Asked of the manager by nick, not of the link.
    bool IzliyorMuyum() const override { return m_yonetici && m_yonetici->GetiletisimdeMiyim(iTizlediklerim, m_nick); }
    bool Kur() override { return m_b.Kur(); }
    bool Kopart(bool hemenyoket) override { return m_b.Kopart(hemenyoket); }
    bool JpgStreamGoster(const TMemoryStream &stream, bool iletisimde) override
    {
        return m_b.JpgStreamGoster(stream, iletisimde);
    }
    bool FotoGosteriliyor() const override { return m_b.FotoGosteriliyor(); }
    void FotoyuKaldir() override { m_b.FotoyuKaldir(); }
    void ZemineGec() override
    {
        // There may be no viewer at the moment; then there is no background to change.
        if (TfrKarsiKameraGosterici *v = m_b.KarsiKamera())
            v->ZeminRengineGec(false);
    }

private:
    // Members are initialised in this order, so the manager is read from ayar before ayar is moved
    // into m_b.
    TKameraYonetici *m_yonetici;
    QString m_nick;
    TKameraBaglantisi m_b;
};

} // namespace

std::unique_ptr<IOzelKameraBaglantisi> OzelKameraKancasiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                           const QString &nick, TOzelKameraAyar ayar,
                                                           TKameraBaglantisiAyar program)
{
    // Without a manager no hook is made, and the caller gets null.
    if (!program.yonetici)
        return nullptr;
    // Only the events part of program is replaced by the panel's; the manager and its other
    // settings stay as given.
    static_cast<TKameraBaglantisiOlaylari &>(program) = std::move(ayar);
    return std::make_unique<TOzelKameraKancasi>(onunYeri, benimYerim, nick, std::move(program));
}
