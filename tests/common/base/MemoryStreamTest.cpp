/*
 * Pins the stream's byte order, its refusal to read past the end, and how writing and resizing act
 * at a position inside existing data.
 */
#include <gtest/gtest.h>

#include "common/MemoryStream.h"

TEST(MemoryStream, IntegersAreLittleEndianAndReadsAreBounded)
{
    TMemoryStream s;
    s.writeU8(0x7F);
    s.writeU16(0x1234);
    s.writeI32(-2);
    EXPECT_EQ(s.toByteArray(), QByteArray::fromHex("7f3412feffffff"));

    s.seek(0);
    EXPECT_EQ(s.readU8(), 0x7F);
    EXPECT_EQ(s.readU16(), 0x1234);
    size_t before = s.position();
    uint8_t buf[8];
    // Only 4 bytes remain, so asking for 5 throws and must consume none of them.
    EXPECT_THROW(s.readBuffer(buf, 5), EStreamError);
    EXPECT_EQ(s.position(), before);
    EXPECT_EQ(s.readI32(), -2);
    EXPECT_THROW(s.readU8(), EStreamError);
}

TEST(MemoryStream, WriteInsideOverwritesAndSetSizeCuts)
{
    TMemoryStream s(QByteArray::fromHex("00010203"));
    s.seek(2);
    s.writeU16(0xFFEE);
    s.writeU8(9);
    EXPECT_EQ(s.toByteArray(), QByteArray::fromHex("0001eeff09"));
    // Cutting pulls the position back from 5 to the new end.
    s.setSize(2);
    EXPECT_EQ(s.position(), 2u);
    EXPECT_EQ(s.remaining(), 0u);
}
