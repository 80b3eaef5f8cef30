#pragma once

#include "protocol/MemoryStream.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

class TcpSocket; // the blocking socket of the transport

// The single-byte Turkish code page (Windows-1254, keeping the low byte for characters outside
// it) and the string forms on the wire. Readers raise EStreamError past the end of the data.
QChar CodePageByteToChar(uint8_t b);
uint8_t CharToCodePageByte(QChar c);

QString ReadByteLengthString(TMemoryStream &stream);            // [len:1] text
QString ReadIntLengthString(TMemoryStream &stream);             // [len:4] text
QString ReadFixedLengthString(TMemoryStream &stream, uint8_t count); // [chars] text, count known

void WriteByteLengthString(const QString &text, TMemoryStream &stream, bool withLength = true);
void WriteWordLengthString(const QString &text, TMemoryStream &stream);
void WriteFixedWidthString(const QString &text, TMemoryStream &stream, uint8_t width);
void WriteCodePageChars(const QString &text, TMemoryStream &stream);

QString RoundTripCodePage(const QString &text);
QStringList SplitSkippingEmpty(const QString &text, QChar separator, uint8_t maxFields);

// [len:1] text straight from a connected socket; raises the socket's error on time-out or close.
QString ReadSocketByteLengthString(TcpSocket &client);

TStreamPtr BuildCodeStringPacket(QChar code, const QString &text);
QChar CharFromSmallCode(int code);
