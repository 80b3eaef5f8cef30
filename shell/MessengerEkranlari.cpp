#include "shell/MessengerEkranlari.h"

#include "common/IniFile.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/frGizlilik.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/ShellLog.h"
#include "ui/controls/PlatformServices.h"
#include "ui/base/DockLayout.h"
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

bool TMessengerliOdaEkranlari::MessengerAc(QWidget *zemin)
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
    a.kamera = dmb->KameramVarMi ? 1 : 0;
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
    m_panel = new TKelvozTazuOrtak(zemin, std::move(a));
    m_panel->setAdresAcProc([](const QUrl &adres) {
        if (!OpenUrlInBrowser(adres.toString()))
            qCWarning(lcShell) << "The messenger's help page could not be opened";
    });
    ui::DockLayout::place(m_panel, zemin, ui::Align::Client);
    m_panel->show();
    return true;
}
