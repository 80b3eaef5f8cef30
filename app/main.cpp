#include "app/BaslangicOlcumu.h"
#include "app/ErisimTuzaklari.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/KonsolSuzgeci.h"
#include "shell/OfflineMasaCercevesi.h"
#include "shell/OnlineMasaCercevesi.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "shell/frmOyun.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char **argv)
{
    // Warnings and errors only on the console (QT_LOGGING_RULES turns more on).
    konsol::Kur();
    // No shared GL context here: pages are shown by the page viewer, a program of its own that
    // sets up the GL stack for the web engine, so the client starts without it.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dedo"));
    QCoreApplication::setApplicationName(QStringLiteral("dedo101"));
    // The window is closed only through the shell's closing path, which frees the main form and
    // then ends the event loop.
    app.setQuitOnLastWindowClosed(false);
    TfrmOyunAyarlari ayarlar;
    ayarlar.servisler = GercekKabukServisleri();
    ayarlar.cerceveler.offline = &TOfflineMasaCercevesi::Olustur;
    ayarlar.cerceveler.masaYuzeyi = &OnlineMasaYuzeyiOlustur;
    ayarlar.cerceveler.online = &TOnlineMasaCercevesi::Olustur;
    QPointer<TfrmOyun> form = new TfrmOyun(std::move(ayarlar));
    form->show();
    BaslangicOlcumunuKur(form);
    ErisimTuzaklariniKur(form);
    const int sonuc = app.exec();
    delete form.data();
    return sonuc;
}
