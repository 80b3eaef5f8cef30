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

QByteArray defaultRemoteSettings()
{
    return QByteArrayLiteral("OSD xxHepsi xx101 1\r\n"
                             "KAY xxHepsi xx101 1\r\n"
                             "BELES xxHepsi xx101 0\r\n");
}

} // namespace localsvc
