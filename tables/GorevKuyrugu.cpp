/*
 * Builds queue tasks that share or copy their stream, and slots new ones in by delay.
 */
#include "tables/GorevKuyrugu.h"

TGorev::TGorev(bool oyunPaketi_, TStreamPtr stream, uint8_t baslik_, bool streamKopyasiniCikart, int sure_)
    : baslik(baslik_), oyunPaketi(oyunPaketi_), sure(sure_)
{
    // A null stream leaves cstream empty on either path.
    if (!streamKopyasiniCikart)
        cstream = std::move(stream);
    else if (stream)
        cstream = std::make_shared<TMemoryStream>(*stream); // bytes and position
}

void InsertAfterTimedTasks(TGorevListesi &liste, TGorevPtr gorev)
{
    auto it = liste.begin();
    // Delays 300, 200, 0, 0 stop the scan at index 2, keeping timed tasks in arrival order.
    while (it != liste.end() && (*it)->sure != 0)
        ++it;
    liste.insert(it, std::move(gorev));
}
