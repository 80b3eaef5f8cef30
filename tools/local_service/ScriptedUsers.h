#pragma once

// The scripted users of one local game server: a fixed cast of members, drawn from the seed,
// who arrive in rooms, leave them, move between them and chat in public on the service's own
// timers; they also answer a private line and greet back a greeting. The script draws from its
// own random source, so for one seed the steps come in the same order whatever the clients do.
// It is bounded: the cast never changes, between a third of it and all of it is present, steps
// come at least the minimum step time apart and the kept history is short.
//
// ScriptedUsers knows nothing of connections: it tells its world (the game server) what
// happens, and the world sends the packets. Owned by its GameServer; runs on the service's thread.

#include "tools/local_service/RoomPackets.h"
#include "tools/local_service/Scheduler.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace localsvc {

struct ScriptTiming
{
    int minStepMs = 2500;  // between two steps
    int maxStepMs = 8000;
    int minReplyMs = 1500; // before a scripted user answers
    int maxReplyMs = 4000;
    int maxSteps = 0;      // 0: no end
};

// What the script needs of its game server.
class IScriptWorld
{
public:
    virtual ~IScriptWorld() = default;
    virtual int roomCount() const = 0;
    virtual bool roomHasSpace(int room) const = 0;
    virtual void scriptedEnters(int room, const RoomUser &user) = 0;
    virtual void scriptedLeaves(int room, const QString &nick) = 0;
    virtual void scriptedSays(int room, const QString &nick, const QString &text, Argb colour) = 0;
    virtual void scriptedWhispers(const QString &from, const QString &to, const QString &text) = 0;
    // A scripted user starts (true) or stops typing a private line to someone.
    virtual void scriptedTyping(const QString &, const QString &, bool) {}
    // A scripted user who must not leave or change rooms now (he sits at a table).
    virtual bool staysPut(const QString &) const { return false; }
};

struct ScriptStep
{
    enum class Kind { Arrive, Leave, Say, Whisper };
    Kind kind = Kind::Say;
    QString nick;
    int room = -1;  // -1 for a private line
    QString text;   // a line's text, or the target of a private line in front of it ("to: text")

    bool operator==(const ScriptStep &) const = default;
};

class ScriptedUsers : public QObject
{
    Q_OBJECT
public:
    // nickFree tells whether a nick may be given to a scripted user (not a member, not taken).
    ScriptedUsers(IScriptWorld &world, Scheduler &scheduler, uint64_t seed, int count, ScriptTiming timing,
                  std::function<bool(const QString &)> nickFree, QObject *parent = nullptr);

    // Puts the first users in their rooms (nobody is connected yet) and starts the steps.
    void start();
    void stop();

    int count() const { return int(m_people.size()); }
    int presentCount() const;
    QStringList nicks() const;
    bool isScripted(const QString &nick) const;
    std::optional<int> roomOf(const QString &nick) const;
    const RoomUser *user(const QString &nick) const;
    RoomUser *user(const QString &nick);

    // A client's private line reached a scripted user: he answers after a while (one answer
    // waits per user at a time).
    void privateLineTo(const QString &nick, const QString &from);
    // A client's public line: a greeting is greeted back by someone in the room (one answer
    // waits per room at a time).
    void publicLineIn(int room, const QString &from, const QString &text);

    // The latest steps (at most kHistory), oldest first, and the count of all steps taken.
    const std::deque<ScriptStep> &history() const { return m_history; }
    int steps() const { return m_steps; }
    // Runs one step at once (the timer runs them too).
    void step();

    static constexpr size_t kHistory = 256;

private:
    struct Person
    {
        RoomUser user;
        int room = -1;
        bool answerWaiting = false;
    };

    void scheduleStep();
    void record(ScriptStep s);
    int uniform(int lo, int hi);      // from the script's source
    int replyUniform(int lo, int hi); // from the answers' source
    std::optional<int> roomWithSpace(int except);
    void arrive(Person &p, int room);
    void leave(Person &p);
    void say(Person &p);

    IScriptWorld &m_world;
    Scheduler &m_scheduler;
    ScriptTiming m_timing;
    std::mt19937_64 m_random;
    std::mt19937_64 m_replyRandom;
    std::vector<Person> m_people;
    std::vector<bool> m_roomAnswerWaiting;
    std::deque<ScriptStep> m_history;
    int m_steps = 0;
    bool m_running = false;
    QObject *m_timerContext = nullptr; // replaced on stop, so that waiting steps are dropped
};

} // namespace localsvc
