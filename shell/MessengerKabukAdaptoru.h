#pragma once

// The shell's side of one messenger panel (IMessengerKabuk): the messenger's own settings file
// (KelvozListem.ini in the documents folder), the start-up file's mark after a login (desktop
// platforms), the panel's close request (to the room screen's messenger piece, which frees the
// panel on a later turn), the messenger's camera test through the panel's camera hook and web
// addresses in the user's browser. Made by TOdaMessengeri for each panel it opens and owned by
// that panel; main thread only.

#include "messenger/IMessengerKabuk.h"

#include <QPointer>

#include <functional>

class TKelvozTazuOrtak;
class TMsnKameraKancasi;

class TMessengerKabukAdaptoru : public IMessengerKabuk
{
public:
    // masaustu: a desktop platform (the start-up mark); kapat: the owner's close of the panel.
    TMessengerKabukAdaptoru(bool masaustu, std::function<void()> kapat);

    // The panel and its camera hook, once both are made (the camera test needs them).
    void PaneliTani(TKelvozTazuOrtak *panel, TMsnKameraKancasi *kamera);

    // The messenger's own settings file, named after its screen context: KelvozListem.ini in
    // the user's documents folder (UserDocumentsFolder, where the other settings files live).
    static QString AyarDosyasi();
    // The messenger's settings file, also for the camera hook's direction.
    static int DosyadanOku(const QString &bolum, const QString &anahtar, int varsayilan);
    static void DosyayaYaz(const QString &bolum, const QString &anahtar, int deger);

    int AyarOku(const QString &bolum, const QString &anahtar, int varsayilan) override;
    void AyarYaz(const QString &bolum, const QString &anahtar, int deger) override;
    void GirisYapildiIsaretle() override;
    void PaneliKapat() override;
    void KameraTestiAc(QWidget *zemin) override;
    bool AdresAc(const QUrl &adres) override;

private:
    bool m_masaustu;
    std::function<void()> m_kapat;
    QPointer<TKelvozTazuOrtak> m_panel;
    TMsnKameraKancasi *m_kamera = nullptr;
};
