#pragma once

// The profile-picture viewer of the messenger: the contact's nick, his picture stretched to a
// camera frame (160 x 160 x 120 px) and a close button, hosted by the panel in a Plus surface
// dialog. Pictures come from the network: they go through the one network picture decoder with
// a size check and an allocation limit; a picture that does not decode leaves the viewer open
// with a short text instead. Owned by the hosting surface dialog; main thread.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

class TEkran;
class TMyButtonRect;
namespace ui {
class ImageWidget;
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrProfilResimGoster : public QWidget
{
    Q_OBJECT
public:
    // The largest picture accepted (the client sends 160 x 120; anything far beyond is refused).
    static constexpr int kEnBuyukKenar = 1024;
    static constexpr int kBellekMb = 16;

    TfrProfilResimGoster(TEkran *ekran, const QString &Nick);
    ~TfrProfilResimGoster() override;

    // Decodes the JPEG bytes into the picture; false (and the text 'Resim açılamadı' in its place)
    // when they are not a JPEG, are empty or too large.
    bool ResimYukle(const QByteArray &jpeg);
    // Closes the Plus surface dialog that hosts the viewer.
    void BkapatClick();
    // The surface dialog's orientation callback: it does nothing.
    void OrientationChanged() {}
    // Centres the viewer in its host.
    void Ortala();

    TMyButtonRect *Bkapat = nullptr;
    ui::LabelWidget *LNick = nullptr;
    ui::ImageWidget *image = nullptr;
    ui::LabelWidget *LHata = nullptr;
    ui::RectWidget *RecAlt = nullptr;
    ui::RectWidget *RecUst = nullptr;
    bool ResimVar() const;

    // Hosts a viewer for Nick in a Plus surface dialog "frYuzeyDialogPlus" over zemin and loads
    // the picture; the dispatcher keeps no reference to it.
    static TfrProfilResimGoster *Goster(TEkran *ekran, QWidget *zemin, const QString &Nick, const QByteArray &jpeg);

private:
    void yerlesim();
    QPointer<TEkran> ekran;
    double m_s = 1;
};
