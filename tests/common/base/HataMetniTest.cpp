// The text of a system error number, asked for from many threads at once: each thread gets its
// own number's text, the same as when asked alone.

#include "common/HataMetni.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

TEST(HataMetni, EachNumberHasItsOwnTextAndAnUnknownOneSaysItsNumber)
{
    const std::vector<int> numaralar{ENOENT, EACCES, EPIPE, ECONNRESET, ENOSPC, 0};
    std::vector<std::string> metinler;
    for (int n : numaralar) {
        metinler.push_back(HataMetni(n));
        EXPECT_FALSE(metinler.back().empty()) << n;
    }
    for (size_t i = 0; i < metinler.size(); ++i)
        for (size_t j = i + 1; j < metinler.size(); ++j)
            EXPECT_NE(metinler[i], metinler[j]) << numaralar[i] << " " << numaralar[j];
    EXPECT_NE(HataMetni(987654).find("987654"), std::string::npos) << HataMetni(987654);
    EXPECT_NE(HataMetni(-3).find("-3"), std::string::npos) << HataMetni(-3);
    EXPECT_EQ(HataYazisi(ENOENT), QString::fromLocal8Bit(HataMetni(ENOENT)));
}

TEST(HataMetni, ThreadsAskingAtOnceEachGetTheirOwnNumbersText)
{
    // Unknown numbers are the ones whose text is built in a buffer; each thread asks for its own.
    constexpr int kIplik = 8;
    constexpr int kTur = 2000;
    std::vector<std::string> beklenen;
    for (int i = 0; i < kIplik; ++i)
        beklenen.push_back(HataMetni(100000 + i));
    std::vector<int> yanlis(kIplik, 0);
    std::vector<std::thread> iplikler;
    for (int i = 0; i < kIplik; ++i)
        iplikler.emplace_back([&, i] {
            for (int t = 0; t < kTur; ++t)
                if (HataMetni(100000 + i) != beklenen[size_t(i)])
                    ++yanlis[size_t(i)];
        });
    for (auto &t : iplikler)
        t.join();
    EXPECT_EQ(yanlis, std::vector<int>(kIplik, 0));
}
