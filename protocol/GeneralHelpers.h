#pragma once

#include "protocol/MemoryStream.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>

// Free helpers shared by the connection layer and many screens. They hold no state.

// ---- ASCII-only case and trimming (nicks, passwords, selectors) ----
// Only the ASCII letters change case; every other character, Turkish letters among them, stays.
QString AsciiUpperCase(const QString &text);
QString AsciiLowerCase(const QString &text);
// Removes the characters with codes up to 32 (the blank included) at both ends.
QString TrimControl(const QString &text);

// ---- Scramblers ----
// First and last characters swapped, then every character moved up in the code page by
// ProtocolConstants::kSwapEndsShift. Only the first (length modulo 256) characters take part;
// texts shorter than two characters come back unchanged.
QString SwapEndsShiftUp(const QString &text);
// The characters in reverse order, each one's low byte moved up (or down) by
// ProtocolConstants::kReverseShift and mapped through the code page.
QString ReverseShiftUp(const QString &text);
QString ReverseShiftDown(const QString &text);
// Each code unit of the text exclusive-or the key repeated end to end. An empty key is refused:
// no result.
std::optional<QString> XorWithRepeatedKey(const QString &text, const QString &key);
// The answer to a login challenge A\B: digit i of A xor digit ((i-1) mod |B|)+1 of B, each
// result written in decimal. Empty when A or B is empty or any character taken is not a digit.
QString XorDigitsAnswer(const QString &a, const QString &b);

// ---- Text and size estimates ----
int EstimateTextWidth(const QString &text, bool bold, float fontSize);
// 26 for sizes of 26 or more, else the size rounded (halves to even).
int CapFontSize(double size);
int ScaleForAspectRatio(int sideA, int sideB, int size, double factor);
// ASCII A-Z lowered, then the first character raised when it is an ASCII small letter.
QString CapitalizeFirstLetter(const QString &text);

// ---- Images and resources ----
// Resources are the client's compiled-in files. A name is looked up as given when it starts with
// ":/" and otherwise under ":/images/" and ":/data/", as is and with the endings .png, .svg, .jpg
// and .jpeg. Returns the resource path, or empty when there is none.
QString ResourcePath(const QString &name);
bool ResourceExists(const QString &name);
// Loads the resource into the image; false (image unchanged) when missing or not decodable.
// Pictures are decoded with a size check (at most 8192 pixels a side).
bool LoadResourceIntoImage(const QString &name, QImage &image);
bool LoadResourceIntoBitmap(const QString &name, QPixmap &bitmap);
void GetImageBitmapSize(const QImage &image, float &width, float &height);
// The style text (a style sheet) held by a resource; empty when it is missing.
QString LoadStyleBookFromResource(const QString &name);
bool SaveResourceToFile(const QString &name, const QString &fileName);
// Every pixel of the reference pixel's colour becomes fully transparent (value 0); the reference
// is the top-left pixel when topLeft is set, else the bottom-right one. An empty image is left.
void MakeCornerColourTransparent(QImage &bitmap, bool topLeft);
// A new stream holding the image encoded as JPEG at the quality (clamped to 0..100); an empty
// stream when the image is empty or does not encode.
TStreamPtr BitmapToJpegStream(const QImage &bitmap, int quality);

// ---- Local machine and platform ----
// The platform code handed to the game facade and reported to the server: 2 (xxMac), the same
// on every operating system this client runs on.
uint8_t CurrentPlatformCode();

struct TLocalAddress {
    QString interfaceName;
    QString address;
};
// The local addresses with their interface names, loopback left out.
QList<TLocalAddress> ListLocalAddresses();
// The first IPv4 address of an interface named Wi-Fi (any case), else the last IPv4 address of
// the list, else the empty text.
QString PickLocalIPv4Address(const QList<TLocalAddress> &addresses);
QString GetLocalIPv4Address();
QString GetLocalComputerName();
int CountDots(const QString &text);

// A named system-wide lock; on this platform taking it always succeeds and nothing is held.
bool AcquireSingleInstanceLock(uintptr_t &handle, const QString &name);
void ReleaseSingleInstanceLock(uintptr_t &handle);
