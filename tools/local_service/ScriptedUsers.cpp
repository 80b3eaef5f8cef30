/*
 * Draws a cast of people from a seed, then runs a random script over them on a timer. start() puts
 * the first of them in rooms and schedules a step; a timed step schedules the next one until
 * stop() or the step limit. step() picks an action and a person, and arrive(), leave() and say()
 * tell the world first and then add to the history. Answers to clients run beside this: they draw
 * from a second random source, and a waiting flag per person and per room holds back further
 * answers until the pending one is due.
 */
#include "tools/local_service/ScriptedUsers.h"

#include "tools/local_service/ServiceLog.h"

#include <array>

namespace localsvc {

namespace {

// Plain ASCII, as the constructor reads them with fromLatin1(). With the numbers 10 to 99 they
// give 24 * 90 = 2160 nicks, well above the largest cast of 200.
constexpr std::array<const char *, 24> kNames{
    "AHMET", "ZEYNEP", "ELIF",  "EMRE",   "HULYA", "KEMAL", "SELIN", "BURAK",
    "DERYA", "OKAN",   "GULSEN", "SERKAN", "TUGBA", "VOLKAN", "CEREN", "HAKAN",
    "NESRIN", "ONUR",  "PINAR", "UMUT",   "ESRA",  "FATIH", "IREM",  "CANAN"};

// Built at the first call and kept for the life of the process, so say() can hold a reference into
// it. Adding, removing or reordering lines changes what a given seed says.
const std::array<QString, 14> &lines()
{
    static const std::array<QString, 14> l{
        QStringLiteral("Selam millet"),
        QStringLiteral("Kim 101 oynamak ister?"),
        QStringLiteral("İyi akşamlar herkese"),
        QStringLiteral("Masa açan var mı?"),
        QStringLiteral("Bu akşam şansım hiç yaver gitmiyor"),
        QStringLiteral("Çay demlendi, buyurun"),
        QStringLiteral("Okey atan kazanır :)"),
        QStringLiteral("Bir el daha oynayalım mı?"),
        QStringLiteral("Hoş bulduk"),
        QStringLiteral("Ustalar odası bugün çok kalabalık"),
        QStringLiteral("Eşli oynayan var mı?"),
        QStringLiteral("Çifte gitmek cesaret ister"),
        QStringLiteral("Günaydın erkenci kuşlar"),
        QStringLiteral("Açmak için 101 lazım, bende 96 var"),
    };
    return l;
}

const std::array<QString, 4> &privateAnswers()
{
    static const std::array<QString, 4> a{
        QStringLiteral("Merhaba, şu an odadayım."),
        QStringLiteral("Birazdan masa açacağım, gel oynayalım."),
        QStringLiteral("Teşekkürler, sana da iyi oyunlar!"),
        QStringLiteral("Şimdi biraz meşgulüm, sonra yazarım."),
    };
    return a;
}

constexpr std::array<Argb, 6> kColours{0xFF000000, 0xFF000080, 0xFF8B0000, 0xFF006400, 0xFF800080, 0xFF008080};

// Matches anywhere in the text and in either case, so "SELAM millet" counts, and so does a longer
// word that contains one of the three.
bool isGreeting(const QString &text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("selam")) || t.contains(QLatin1String("merhaba")) || t.contains(QLatin1String("slm"));
}

} // namespace

// The world must already know its rooms here, since roomCount() is asked once to size the waiting
// flags. The reply source gets the seed XORed with a constant, so the two sources start apart yet
// both follow from the one seed.
ScriptedUsers::ScriptedUsers(IScriptWorld &world, Scheduler &scheduler, uint64_t seed, int count, ScriptTiming timing,
                             std::function<bool(const QString &)> nickFree, QObject *parent)
    : QObject(parent), m_world(world), m_scheduler(scheduler), m_timing(timing), m_random(seed),
      m_replyRandom(seed ^ 0x9E3779B97F4A7C15ull)
{
    // A negative count gives an empty cast, with which start() and step() do nothing to any room.
    count = qBound(0, count, 200);
    for (int i = 0; i < count; ++i) {
        Person p;
        // A nick from the names and two digits, tried again until it is free.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const QString nick = QString::fromLatin1(kNames[size_t(uniform(0, int(kNames.size()) - 1))])
                + QString::number(uniform(10, 99));
            // isScripted() sees the people added so far, so two of the cast cannot share a nick.
            // An empty nickFree accepts any other nick.
            if (!isScripted(nick) && (!nickFree || nickFree(nick))) {
                p.user.nick = nick;
                break;
            }
        }
        // After 1000 failed tries the person is left out, so count() can be lower than the count
        // asked for.
        if (p.user.nick.isEmpty())
            continue;
        p.user.avatar = uint8_t(uniform(1, 40));
        p.user.flags = uniform(0, 4) == 0 ? 0x03 : 0x01;
        p.user.points = uniform(600, 3200);
        p.user.played = uint32_t(uniform(5, 900));
        // Drawn up to the games played, so the wins cannot exceed them.
        p.user.won = uint32_t(uniform(0, int(p.user.played)));
        p.user.fled = uint32_t(uniform(0, 9));
        p.user.localIp = QStringLiteral("192.168.1.%1").arg(uniform(2, 250));
        p.user.computer = QStringLiteral("PC-%1").arg(p.user.nick);
        p.user.ip = QStringLiteral("10.0.%1.%2").arg(uniform(0, 255)).arg(uniform(1, 254));
        m_people.push_back(std::move(p));
    }
    m_roomAnswerWaiting.assign(size_t(qMax(0, m_world.roomCount())), false);
}

// Both ends are included: for 10 and 99 the remainder by 90 is 0 to 89, which gives 10 to 99. An
// empty or single-value range returns lo without using up a number. The plain remainder gives the
// same script with every standard library, which the distributions of <random> do not promise.
int ScriptedUsers::uniform(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    return lo + int(m_random() % uint64_t(hi - lo + 1));
}

// Maps numbers as uniform() does. An answer that drew from m_random instead would shift the later
// steps whenever a client wrote something.
int ScriptedUsers::replyUniform(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    return lo + int(m_replyRandom() % uint64_t(hi - lo + 1));
}

void ScriptedUsers::start()
{
    if (m_running)
        return;
    m_running = true;
    m_timerContext = new QObject(this);
    // Two thirds of the cast are in rooms from the start.
    const int first = (count() * 2) / 3;
    for (int i = 0; i < first; ++i)
        if (const auto room = roomWithSpace(-1))
            arrive(m_people[size_t(i)], *room);
    scheduleStep();
}

void ScriptedUsers::stop()
{
    m_running = false;
    delete m_timerContext;
    m_timerContext = nullptr;
}

int ScriptedUsers::presentCount() const
{
    int n = 0;
    for (const Person &p : m_people)
        n += p.room >= 0 ? 1 : 0;
    return n;
}

QStringList ScriptedUsers::nicks() const
{
    QStringList l;
    for (const Person &p : m_people)
        l << p.user.nick;
    return l;
}

bool ScriptedUsers::isScripted(const QString &nick) const { return user(nick) != nullptr; }

// The pointer leads into m_people, which does not grow after the constructor, so it stays valid as
// long as this object.
const RoomUser *ScriptedUsers::user(const QString &nick) const
{
    for (const Person &p : m_people)
        if (p.user.nick.compare(nick, Qt::CaseInsensitive) == 0)
            return &p.user;
    return nullptr;
}

// The caller may change the user's details but not the nick: a waiting answer finds its person
// again by it.
RoomUser *ScriptedUsers::user(const QString &nick)
{
    for (Person &p : m_people)
        if (p.user.nick.compare(nick, Qt::CaseInsensitive) == 0)
            return &p.user;
    return nullptr;
}

// Empty both for an unknown nick and for a scripted user who is in no room now.
std::optional<int> ScriptedUsers::roomOf(const QString &nick) const
{
    for (const Person &p : m_people)
        if (p.user.nick.compare(nick, Qt::CaseInsensitive) == 0 && p.room >= 0)
            return p.room;
    return std::nullopt;
}

// Steps run directly through step() count towards maxSteps too. The delay comes from the script's
// source, so it is part of the sequence a seed gives.
void ScriptedUsers::scheduleStep()
{
    if (!m_running || (m_timing.maxSteps > 0 && m_steps >= m_timing.maxSteps) || m_people.empty())
        return;
    m_scheduler.after(uniform(m_timing.minStepMs, m_timing.maxStepMs), m_timerContext, [this] {
        // The step comes first, so its draws precede the draw of the next delay; swapping the two
        // would change the script of every seed.
        step();
        scheduleStep();
    });
}

void ScriptedUsers::record(ScriptStep s)
{
    m_history.push_back(std::move(s));
    while (m_history.size() > kHistory)
        m_history.pop_front();
}

// Searches from a random room and wraps round: with 5 rooms and a start at 3 the order is 3, 4, 0,
// 1, 2. An except of -1 excludes no room.
std::optional<int> ScriptedUsers::roomWithSpace(int except)
{
    const int rooms = m_world.roomCount();
    if (rooms <= 0)
        return std::nullopt;
    const int start = uniform(0, rooms - 1);
    for (int k = 0; k < rooms; ++k) {
        const int r = (start + k) % rooms;
        if (r != except && m_world.roomHasSpace(r))
            return r;
    }
    return std::nullopt;
}

void ScriptedUsers::arrive(Person &p, int room)
{
    // Set before the world is told, so roomOf() already gives the new room if the world asks
    // during the call.
    p.room = room;
    m_world.scriptedEnters(room, p.user);
    record({ScriptStep::Kind::Arrive, p.user.nick, room, QString()});
}

void ScriptedUsers::leave(Person &p)
{
    // Kept aside because the world and the history still need the room after it is cleared.
    const int room = p.room;
    p.room = -1;
    m_world.scriptedLeaves(room, p.user.nick);
    record({ScriptStep::Kind::Leave, p.user.nick, room, QString()});
}

void ScriptedUsers::say(Person &p)
{
    const QString &text = lines()[size_t(uniform(0, int(lines().size()) - 1))];
    const Argb colour = kColours[size_t(uniform(0, int(kColours.size()) - 1))];
    m_world.scriptedSays(p.room, p.user.nick, text, colour);
    record({ScriptStep::Kind::Say, p.user.nick, p.room, text});
}

void ScriptedUsers::step()
{
    if (m_people.empty())
        return;
    ++m_steps;
    std::vector<size_t> present, absent;
    for (size_t i = 0; i < m_people.size(); ++i)
        (m_people[i].room >= 0 ? present : absent).push_back(i);
    // A cast of 10 keeps at least 3 present; a cast of 2 keeps 1, as 2 / 3 is 0.
    const int minPresent = qMax(1, count() / 3);
    const int r = uniform(0, 99);
    enum { Say, Arrive, Leave, Move } what;
    // With someone absent the shares are 50 say, 18 arrive, 18 leave and 14 move in a hundred;
    // with everyone present they are 60 say, 30 leave and 10 move. Below the minimum an arrival is
    // forced, though r has been drawn all the same.
    if (int(present.size()) < minPresent)
        what = Arrive;
    else if (absent.empty())
        what = r < 60 ? Say : (r < 90 ? Leave : Move);
    else
        what = r < 50 ? Say : (r < 68 ? Arrive : (r < 86 ? Leave : Move));
    // At the minimum a departure would take the cast below it, so the person talks instead. A move
    // keeps the number present and is let through.
    if (int(present.size()) <= minPresent && what == Leave)
        what = Say;

    if (what == Arrive && !absent.empty()) {
        Person &p = m_people[absent[size_t(uniform(0, int(absent.size()) - 1))]];
        if (const auto room = roomWithSpace(-1)) {
            arrive(p, *room);
            return;
        }
        // Every room is full, so someone already present talks instead.
        what = Say;
    }
    if (present.empty())
        return;
    Person &p = m_people[present[size_t(uniform(0, int(present.size()) - 1))]];
    // Who sits at a table stays for the game he came for.
    if ((what == Leave || what == Move) && m_world.staysPut(p.user.nick))
        what = Say;
    switch (what) {
    case Leave:
        leave(p);
        return;
    case Move:
        // The new room is found before he leaves the old one, so a mover is not left without a
        // room. A move is one step but two history entries.
        if (const auto room = roomWithSpace(p.room)) {
            leave(p);
            arrive(p, *room);
            return;
        }
        say(p);
        return;
    default:
        say(p);
        return;
    }
}

// He answers even while in no room. A line to an unknown nick, or to someone whose answer is still
// waiting, is dropped.
void ScriptedUsers::privateLineTo(const QString &nick, const QString &from)
{
    for (Person &p : m_people) {
        if (p.user.nick.compare(nick, Qt::CaseInsensitive) != 0 || p.answerWaiting)
            continue;
        p.answerWaiting = true;
        const QString text = privateAnswers()[size_t(replyUniform(0, int(privateAnswers().size()) - 1))];
        const QString me = p.user.nick;
        const int gecikme = replyUniform(m_timing.minReplyMs, m_timing.maxReplyMs);
        // Without a running script there is no timer context, so the answer hangs on this object
        // instead. With a delay of 3000 ms the typing notice comes at 1500 and the text at 3000.
        QObject *baglam = m_timerContext ? m_timerContext : this;
        // He types first (the typing notice), answers, and stops typing.
        m_scheduler.after(gecikme / 2, baglam, [this, me, from] { m_world.scriptedTyping(me, from, true); });
        m_scheduler.after(gecikme, baglam,
                          [this, me, from, text] {
                              for (Person &q : m_people)
                                  if (q.user.nick == me)
                                      q.answerWaiting = false;
                              m_world.scriptedWhispers(me, from, text);
                              m_world.scriptedTyping(me, from, false);
                              record({ScriptStep::Kind::Whisper, me, -1, from + QStringLiteral(": ") + text});
                          });
        return;
    }
}

void ScriptedUsers::publicLineIn(int room, const QString &from, const QString &text)
{
    // The range is checked before the flag is read, since the room number indexes the vector.
    if (room < 0 || size_t(room) >= m_roomAnswerWaiting.size() || m_roomAnswerWaiting[size_t(room)] || !isGreeting(text))
        return;
    std::vector<size_t> here;
    for (size_t i = 0; i < m_people.size(); ++i)
        if (m_people[i].room == room)
            here.push_back(i);
    if (here.empty())
        return;
    m_roomAnswerWaiting[size_t(room)] = true;
    const QString me = m_people[here[size_t(replyUniform(0, int(here.size()) - 1))]].user.nick;
    const QString answer = replyUniform(0, 1) == 0 ? QStringLiteral("Aleyküm selam %1").arg(from)
                                                   : QStringLiteral("Hoş geldin %1").arg(from);
    m_scheduler.after(replyUniform(m_timing.minReplyMs, m_timing.maxReplyMs), m_timerContext ? m_timerContext : this,
                      [this, room, me, answer] {
                          // Cleared before the check below; otherwise a greeter who has left would
                          // keep the room from greeting again.
                          m_roomAnswerWaiting[size_t(room)] = false;
                          // He may have left meanwhile.
                          if (roomOf(me) != room)
                              return;
                          m_world.scriptedSays(room, me, answer, 0xFF000080);
                          record({ScriptStep::Kind::Say, me, room, answer});
                      });
}

} // namespace localsvc
