#include "tools/local_service/ServiceOptions.h"

namespace localsvc {

std::optional<AddressBehaviours> addressFaultPreset(const QString &name)
{
    using B = AddressBehaviour;
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("none"))
        return AddressBehaviours{B::Serve, B::Serve, B::Serve};
    if (n == QLatin1String("first-refuses"))
        return AddressBehaviours{B::Refuse, B::Serve, B::Serve};
    if (n == QLatin1String("all-refuse"))
        return AddressBehaviours{B::Refuse, B::Refuse, B::Refuse};
    if (n == QLatin1String("garbled"))
        return AddressBehaviours{B::Garbled, B::Garbled, B::Garbled};
    if (n == QLatin1String("silence"))
        return AddressBehaviours{B::Silent, B::Silent, B::Silent};
    return std::nullopt;
}

QStringList addressFaultPresetNames()
{
    return {QStringLiteral("none"), QStringLiteral("first-refuses"), QStringLiteral("all-refuse"),
            QStringLiteral("garbled"), QStringLiteral("silence")};
}

QByteArray sampleRemoteSettings()
{
    // Everything of the default file and a new-app announcement (shown once at start).
    return defaultRemoteSettings() + QByteArrayLiteral("YU xxHepsi xxKing https://magaza.example/king Yeni King oyunumuzu denediniz mi?\r\n");
}

QByteArray defaultRemoteSettings()
{
    // The other apps (tiles and this game's own store address) apply everywhere; the banner
    // switch and the top text lines only where the clients show them (mobile platforms).
    return QByteArrayLiteral("OSD xxHepsi xx101 1\r\n"
                             "KAY xxHepsi xx101 1\r\n"
                             "BELES xxHepsi xx101 0\r\n"
                             "DU xxHepsi xx101 https://magaza.example/dedo101 101 Dedo\r\n"
                             "DU xxHepsi xxBatak https://magaza.example/batak Batak oynamak ister misiniz?\r\n"
                             "DU xxHepsi xxOkey https://magaza.example/okey Okey Dedo\r\n"
                             "DU xxHepsi xxTavla https://magaza.example/tavla Tavla Dedo\r\n"
                             "GR xxHepsi xx101 yerel-deneme-birimi\r\n"
                             "USREK xxHepsi xx101 1 https://www.dedo101.example/turnuva Bu hafta sonu 101 turnuvas\xfd!\r\n"
                             "USREK xxHepsi xx101 2 https://www.dedo101.example/super S\xfcper kullan\xfd" "c\xfd olun, reklams\xfdz oynay\xfdn\r\n");
}

} // namespace localsvc
