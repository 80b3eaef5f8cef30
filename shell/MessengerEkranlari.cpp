#include "shell/MessengerEkranlari.h"

#include "common/ServiceConfig.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MessengerMetinleri.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "camera/KareKaynagi.h"
#include "shell/MessengerKabukAdaptoru.h"
#include "shell/MsnKameraKancasi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "ui/base/DockLayout.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/EkranMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

bool TMessengerliOdaEkranlari::DigerUygulamalarGoster()
{
    IKabukReklamlar *r = m_altYapi.Reklamlar();
    if (!r || m_altYapi.GetDigerUygulamalarAdet() <= 0)
        return false;
    r->DigerUygulamalarGoster();
    return true;
}

// The main form may be going down with everything on it: its caption is left alone here.
TOdaMessengeri::~TOdaMessengeri()
{
    QObject::disconnect(m_panelGittiBaglantisi);
    m_kapandi = nullptr;
}

void TOdaMessengeri::panelGitti()
{
    QObject::disconnect(m_panelGittiBaglantisi);
    QWidget *f = m_anaForm.data();
    m_anaForm = nullptr;
    // While the program closes the form goes down with the panel: its caption is left alone.
    if (f && !m_altYapi.programKapaniyor())
        f->setWindowTitle(m_eskiBaslik);
}

void TOdaMessengeri::kapat()
{
    // Never freed inside its own handler: the panel goes on the next turn, then its tab. The
    // turn is bound to the tab the panel lies on (the room screen frees it before this object).
    if (!m_panel || !m_panel->parentWidget())
        return;
    QTimer::singleShot(0, m_panel->parentWidget(), [this] {
        if (!m_panel)
            return;
        delete m_panel.data();
        if (auto f = std::move(m_kapandi))
            f();
    });
}

bool TOdaMessengeri::Ac(QWidget *zemin, std::function<void()> kapandi)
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
    const bool mobil = a.mobil;
    a.windows = p == xxWindows;
    // The scale is the page's shorter side over the panel's 320 design units, taken from the page
    // as the room lays it out in the window (the room shows the page before it asks for the
    // panel); the first open's holds for the run, so a reopened panel looks the same. A page that
    // is not on show has no size of its own yet: the window's stands in, for this open only.
    double olcek = m_olcek;
    if (olcek <= 0) {
        const bool yerlesik = zemin->isVisible();
        if (!yerlesik)
            qCWarning(lcShell) << "The messenger's page is not on show; its scale comes from the window";
        const QSize boyut = yerlesik ? zemin->size() : zemin->window()->size();
        olcek = std::clamp(std::min(boyut.width(), boyut.height()) / 320.0, 1.0, 2.0);
        if (yerlesik)
            m_olcek = olcek;
    }
    a.s = olcek;
    a.kapatilabilir = true;
    auto kabuk = std::make_unique<TMessengerKabukAdaptoru>(!a.mobil, [this] { kapat(); });
    TMessengerKabukAdaptoru *kabukim = kabuk.get();
    // The messenger's own camera manager, with the panel's settings file and screen context.
    auto panelim = std::make_shared<QPointer<TKelvozTazuOrtak>>();
    TMsnKameraKancasiAyar ka;
    ka.masaustu = !a.mobil;
    ka.mobil = a.mobil;
    ka.oku = &TMessengerKabukAdaptoru::DosyadanOku;
    ka.yaz = &TMessengerKabukAdaptoru::DosyayaYaz;
    ka.tekilNumara = [panelim] {
        TKelvozTazuOrtak *pn = panelim->data();
        return pn && pn->Ekran() ? pn->Ekran()->TekilIsimNumaraVer() : 0;
    };
    auto kamera = std::make_unique<TMsnKameraKancasi>(std::move(ka), KareKaynagiOlustur());
    a.kamera = kamera->KameraVar() ? 1 : 0;
    TMsnKameraKancasi *k = kamera.get();
    m_panel = new TKelvozTazuOrtak(zemin, std::move(a), std::move(kabuk));
    QObject::disconnect(m_panelGittiBaglantisi);
    m_panelGittiBaglantisi = QObject::connect(m_panel, &QObject::destroyed, [this] { panelGitti(); });
    *panelim = m_panel;
    m_panel->setKameraBaglantisi(std::move(kamera));
    kabukim->PaneliTani(m_panel, k);
    m_kapandi = std::move(kapandi);
    // Desktops: the main form's caption names the messenger and the service's web address, and
    // the form goes to the top right of the screen (45 from the top, 10 from the right edge).
    if (!mobil)
        if (QWidget *f = zemin->window(); f && f != m_panel) {
            if (!m_anaForm)
                m_eskiBaslik = f->windowTitle();
            m_anaForm = f;
            f->setWindowTitle(GetMessengerText(37) + QStringLiteral(" - ") + ServiceConfig::webHost());
            if (const QScreen *ekran = QGuiApplication::primaryScreen())
                f->move(ekran->geometry().width() - f->width() - 10, 45);
        }
    ui::DockLayout::place(m_panel, zemin, ui::Align::Client);
    m_panel->show();
    return true;
}
