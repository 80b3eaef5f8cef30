#include "shell/MessengerEkranlari.h"

#include "common/IniFile.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/frGizlilik.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "camera/KareKaynagi.h"
#include "shell/MsnKameraKancasi.h"
#include "shell/ShellLog.h"
#include "ui/controls/PlatformServices.h"
#include "ui/base/DockLayout.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/EkranMetrics.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The messenger's own settings file, named after its screen context.
QString MessengerAyarDosyasi()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("KelvozListem.ini"));
}

} // namespace

bool TOdaMessengeri::Ac(QWidget *zemin)
{
    if (!zemin)
        return false;
    if (m_panel && m_panel->parentWidget() == zemin)
        return true;
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (!dmb || dmb->Nickim.isEmpty()) {
        qCWarning(lcShell) << "The messenger was asked for without a logged-in nick";
        return false;
    }
    TKelvozTazuOrtak::Ayarlar a;
    a.nick = dmb->Nickim;
    a.parola = dmb->Sifrem;
    const TPlatForm p = m_kabuk.MyPlatForm();
    a.platform = EkranMetrics::OsNoVer(p);
    a.mobil = EkranMetrics::PlatFormMobilMi(p);
    a.windows = p == xxWindows;
    a.s = std::clamp(std::min(zemin->width(), zemin->height()) / 320.0, 1.0, 2.0);
    a.ayar.oku = [](const QString &b, const QString &k, int d) {
        return TIniFile(MessengerAyarDosyasi()).readInteger(b, k, d);
    };
    a.ayar.yaz = [](const QString &b, const QString &k, int v) {
        if (!TIniFile(MessengerAyarDosyasi()).writeInteger(b, k, v))
            qCWarning(lcShell) << "The messenger's settings file could not be written";
    };
    if (!a.mobil)
        a.ayar.girisYapildiIsaretle = [] {
            const QString dosya = TfrBaslatmaAyari::BaslatmaDosyasi();
            if (QDir(QFileInfo(dosya).absolutePath()).exists())
                TIniFile(dosya).writeInteger(QStringLiteral("run"), QStringLiteral("oki"), 1);
        };
    a.KapatProc = [this] {
        if (m_panel)
            m_panel->deleteLater();
    };
    // The messenger's own camera manager, with the panel's settings file and screen context.
    auto panelim = std::make_shared<QPointer<TKelvozTazuOrtak>>();
    TMsnKameraKancasiAyar ka;
    ka.masaustu = !a.mobil;
    ka.mobil = a.mobil;
    ka.oku = a.ayar.oku;
    ka.yaz = a.ayar.yaz;
    ka.tekilNumara = [panelim] {
        TKelvozTazuOrtak *pn = panelim->data();
        return pn && pn->Ekran() ? pn->Ekran()->TekilIsimNumaraVer() : 0;
    };
    auto kamera = std::make_unique<TMsnKameraKancasi>(std::move(ka), KareKaynagiOlustur());
    a.kamera = kamera->KameraVar() ? 1 : 0;
    TMsnKameraKancasi *k = kamera.get();
    m_panel = new TKelvozTazuOrtak(zemin, std::move(a));
    *panelim = m_panel;
    m_panel->setKameraBaglantisi(std::move(kamera));
    m_panel->setKameraTestAcProc([k, panelim](QWidget *yer) {
        TKelvozTazuOrtak *pn = panelim->data();
        if (pn && !k->KameraTestiAc(yer, pn->Ekran()))
            qCWarning(lcShell) << "The messenger's camera test could not be opened";
    });
    m_panel->setAdresAcProc([](const QUrl &adres) {
        if (!OpenUrlInBrowser(adres.toString()))
            qCWarning(lcShell) << "The messenger's help page could not be opened";
    });
    ui::DockLayout::place(m_panel, zemin, ui::Align::Client);
    m_panel->show();
    return true;
}
