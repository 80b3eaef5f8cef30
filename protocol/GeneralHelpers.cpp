/*
 * Gathers stateless helpers for text, images, resources and the local machine. The text part
 * changes case and trims by code unit, scrambles strings with byte shifts and XOR, and estimates
 * sizes for layout. Resource loading, style text and file export all go through one name lookup,
 * which turns a short name into a resource path or an empty string. The address helpers list the
 * machine's addresses first and choose one afterwards, so the choice works on any given list.
 * Failures come back as false, an empty value or an empty stream.
 */
#include "protocol/GeneralHelpers.h"

#include "protocol/BuildIdentity.h"
#include "protocol/ProtocolConstants.h"
#include "protocol/Rounding.h"
#include "protocol/WireEncoding.h"

#include <QBuffer>
#include <QFile>
#include <QHostAddress>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

// ---- ASCII-only case and trimming ----

QString AsciiUpperCase(const QString &text)
{
    // The loop changes this copy, so the caller's text stays as it was. Only a-z move, so letters
    // such as ß or ı keep their code unit and the length never changes.
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
    }
    return out;
}

QString AsciiLowerCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return out;
}

// Strips every code unit up to 32 from both ends, tabs, line ends and NUL included; a no-break
// space (160) stays. Text made up only of such characters gives an empty string, because b stops
// at e.
QString TrimControl(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b).unicode() <= 32)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

// ---- Scramblers ----

QString SwapEndsShiftUp(const QString &text)
{
    QString out = text;
    // Only the first size % 256 characters take part and the rest are returned unchanged. With 300
    // characters, positions 0 and 43 swap and the first 44 are shifted; with 256, m is 0 and
    // nothing changes.
    const qsizetype m = out.size() % 256;
    if (m < 2)
        return out;
    std::swap(out[0], out[m - 1]);
    // The sum is cut to 8 bits, so a shift past 255 wraps round to the low byte values.
    for (qsizetype i = 0; i < m; ++i)
        out[i] = CodePageByteToChar(uint8_t(CharToCodePageByte(out.at(i)) + ProtocolConstants::kSwapEndsShift));
    return out;
}

namespace {

// Walks the first size % 256 characters backwards and adds delta to the low 8 bits of each, modulo
// 256. Unlike SwapEndsShiftUp it drops the remainder: 300 characters give 44, and 256 give an
// empty string.
QString reverseShift(const QString &text, int delta)
{
    const qsizetype m = text.size() % 256;
    QString out;
    out.reserve(m);
    for (qsizetype i = m - 1; i >= 0; --i) {
        const uint8_t low = uint8_t(text.at(i).unicode() & 0xFF);
        out.append(CodePageByteToChar(uint8_t(low + delta)));
    }
    return out;
}

} // namespace

QString ReverseShiftUp(const QString &text) { return reverseShift(text, ProtocolConstants::kReverseShift); }

QString ReverseShiftDown(const QString &text) { return reverseShift(text, -int(ProtocolConstants::kReverseShift)); }

std::optional<QString> XorWithRepeatedKey(const QString &text, const QString &key)
{
    // An empty key would make the i % k below divide by zero.
    if (key.isEmpty())
        return std::nullopt;
    QString out = text;
    const qsizetype k = key.size();
    // Whole 16-bit units are XORed, so a second pass with the same key restores the text.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(out.at(i).unicode() ^ key.at(i % k).unicode()));
    return out;
}

// XORs digit pairs, repeating b along a, and writes each result in decimal. A pair gives 0 to 15,
// hence one or two characters: "95" with "6" gives 15 and 3, so "153". A non-digit in any pair
// reached empties the whole answer; digits of b beyond a's length are never looked at.
QString XorDigitsAnswer(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    QString answer;
    answer.reserve(a.size() * 2);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar ca = a.at(i);
        const QChar cb = b.at(i % b.size());
        const char16_t ua = ca.unicode();
        const char16_t ub = cb.unicode();
        if (ua < u'0' || ua > u'9' || ub < u'0' || ub > u'9')
            return QString();
        answer += QString::number((ua - u'0') ^ (ub - u'0'));
    }
    return answer;
}

// ---- Text and size estimates ----

int EstimateTextWidth(const QString &text, bool bold, float fontSize)
{
    static const QString narrow = QStringLiteral("iılI.:,*[]1!(){}");
    double sum = 0;
    for (QChar c : text) {
        // Tested before the a-z range, otherwise i and l would count as 0.44. "Wil" at size 10
        // sums to 1.43, so 14.3 before rounding, or 15.444 in bold.
        if (narrow.contains(c))
            sum += 0.39;
        else if (c.unicode() >= u'a' && c.unicode() <= u'z')
            sum += 0.44;
        else
            sum += 0.65;
    }
    double width = sum * double(fontSize);
    if (bold)
        width *= 1.08;
    return RoundToInt(width);
}

int CapFontSize(double size)
{
    if (size >= 26.0)
        return 26;
    return RoundToInt(size);
}

int ScaleForAspectRatio(int sideA, int sideB, int size, double factor)
{
    const int longer = std::max(sideA, sideB);
    const int shorter = std::min(sideA, sideB);
    // A zero or negative short side: an infinitely wide screen when the long side is positive,
    // otherwise no proportion at all (the reduced size).
    bool wide;
    if (shorter <= 0)
        wide = longer > 0 && shorter == 0;
    else
        wide = double(longer) / double(shorter) > 1.5;
    if (wide)
        return RoundToInt(factor * size);
    // Leaves 73% of the factor: size 20 with factor 1.5 gives 30 on a 1920x1080 screen but about
    // 21.9 on 1024x768. A ratio of exactly 1.5 lands here too. The narrowing to float can tip a
    // product lying close to a rounding boundary.
    const float f = float(factor + factor * -0.27);
    return RoundToInt(double(f) * size);
}

QString CapitalizeFirstLetter(const QString &text)
{
    QString out = AsciiLowerCase(text);
    if (!out.isEmpty()) {
        const char16_t u = out.at(0).unicode();
        if (u >= u'a' && u <= u'z')
            out[0] = QChar(char16_t(u - 32));
    }
    return out;
}

// ---- Images and resources ----

QString ResourcePath(const QString &name)
{
    if (name.isEmpty())
        return QString();
    if (name.startsWith(QLatin1String(":/")))
        return QFile::exists(name) ? name : QString();
    static const char *const folders[] = {":/images/", ":/data/", ":/"};
    static const char *const endings[] = {"", ".png", ".svg", ".jpg", ".jpeg"};
    // Folders form the outer loop, so a match in images with any ending wins over an exact name in
    // data. The empty ending comes first, which lets a name carry its own extension.
    for (const char *folder : folders) {
        for (const char *ending : endings) {
            const QString path = QLatin1String(folder) + name + QLatin1String(ending);
            if (QFile::exists(path))
                return path;
        }
    }
    return QString();
}

bool ResourceExists(const QString &name) { return !ResourcePath(name).isEmpty(); }

bool LoadResourceIntoImage(const QString &name, QImage &image)
{
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // The size is asked for before decoding, so an oversized picture is refused without allocating
    // its pixels. A format that can't report its size passes this check and is decoded.
    const QSize size = reader.size();
    constexpr int kMaxSide = 8192;
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
        return false;
    // Decoding into a local keeps the caller's image unchanged on failure.
    QImage loaded;
    if (!reader.read(&loaded) || loaded.isNull())
        return false;
    image = loaded;
    return true;
}

bool LoadResourceIntoBitmap(const QString &name, QPixmap &bitmap)
{
    QImage image;
    if (!LoadResourceIntoImage(name, image))
        return false;
    bitmap = QPixmap::fromImage(image);
    return !bitmap.isNull();
}

void GetImageBitmapSize(const QImage &image, float &width, float &height)
{
    width = float(image.width());
    height = float(image.height());
}

QString LoadStyleBookFromResource(const QString &name)
{
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

bool SaveResourceToFile(const QString &name, const QString &fileName)
{
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so an early
    // return leaves an existing file intact.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

void MakeCornerColourTransparent(QImage &bitmap, bool topLeft)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    // Four bytes per pixel make the QRgb access to each line valid, and the reference colour is
    // read from the same converted copy.
    QImage img = bitmap.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    const QRgb ref = topLeft ? img.pixel(0, 0) : img.pixel(w - 1, h - 1);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Matches must be exact, alpha included, and are cleared anywhere in the picture, not
            // only next to the corner.
            if (line[x] == ref)
                line[x] = 0;
        }
    }
    bitmap = img;
}

TStreamPtr BitmapToJpegStream(const QImage &bitmap, int quality)
{
    TStreamPtr stream = makeStream();
    if (bitmap.isNull())
        return stream;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    // JPEG has no alpha: flatten onto the format the codec takes.
    if (!writer.write(bitmap.convertToFormat(QImage::Format_RGB32)))
        return stream;
    stream->write(bytes.constData(), size_t(bytes.size()));
    // Rewinds so that the caller reads from the first byte.
    stream->seek(0);
    return stream;
}

// ---- Local machine and platform ----

uint8_t CurrentPlatformCode()
{
    // The inverse of PlatformFromCode for this build's platform (xxMac travels as 2).
    switch (BuildIdentity::kPlatform) {
    case xxWindows: return 1;
    case xxMac: return 2;
    case xxIOS: return 3;
    case xxAndroid: return 4;
    default: return 0;
    }
}

QList<TLocalAddress> ListLocalAddresses()
{
    QList<TLocalAddress> out;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            if (ip.isLoopback())
                continue;
            out.append({iface.humanReadableName(), ip.toString()});
        }
    }
    return out;
}

// The last address with three dots wins, unless an interface named Wi-Fi, in any case, ends the
// search. Ethernet, Wi-Fi, VPN yields the Wi-Fi address; Ethernet, VPN yields the VPN one. The dot
// test comes first, so a Wi-Fi entry holding a colon-only IPv6 address doesn't stop the loop.
QString PickLocalIPv4Address(const QList<TLocalAddress> &addresses)
{
    QString result;
    for (const TLocalAddress &a : addresses) {
        if (CountDots(a.address) != 3)
            continue;
        result = TrimControl(a.address);
        if (AsciiUpperCase(TrimControl(a.interfaceName)) == QLatin1String("WI-FI"))
            break;
    }
    return result;
}

QString GetLocalIPv4Address() { return PickLocalIPv4Address(ListLocalAddresses()); }

QString GetLocalComputerName() { return QString(); }

int CountDots(const QString &text) { return int(text.count(QLatin1Char('.'))); }

bool AcquireSingleInstanceLock(uintptr_t &handle, const QString &)
{
    handle = 0;
    return true;
}

void ReleaseSingleInstanceLock(uintptr_t &handle) { handle = 0; }
