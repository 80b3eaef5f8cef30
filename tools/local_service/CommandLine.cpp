/*
 * Turns the program's arguments into a CommandLine and holds the help text that describes them.
 * The parser first sets the executable's defaults, then walks the arguments once, writing each
 * accepted value straight into the result, and last checks the rules that span two options, so
 * these hold in whatever order the options came. The first argument it cannot take ends the walk
 * with a text in error. Values stored before that stay in the result, so a caller has to look at
 * error before using the options.
 */
#include "tools/local_service/CommandLine.h"

namespace localsvc {

namespace {

// Refuses text that is empty, is not a whole number or does not fit 64 bits, and a number above
// max; max itself passes. out is written even on a refusal, so it counts only after a true result.
// The callers that cast n to int or uint16_t pass a max within that type, so the cast loses
// nothing.
bool toNumber(const QString &text, qulonglong max, qulonglong &out)
{
    bool ok = false;
    out = text.toULongLong(&ok);
    return ok && out <= max;
}

} // namespace

// The defaults and limits in this text are typed by hand, not built from the constants in the
// header or the checks in parseCommandLine. A change to one of those, such as the 200 users or
// port 5189, has to be made here as well.
QString usageText()
{
    return QStringLiteral(
        "Usage: local_service [options]\n"
        "A loopback service to play the 101 Dedo client against.\n\n"
        "  --seed N              seed of the scripted users, guest nicks and challenges (default 101)\n"
        "  --users N             scripted users per game server (default 12, at most 200)\n"
        "  --servers N           game servers in the address list (default 2, at most 16)\n"
        "  --rooms A,B,...       room names of every game server\n"
        "  --address-fault F     none | first-refuses | all-refuse | garbled | silence\n"
        "  --address-hosts B,B,B behaviour of each address host: serve | refuse | silent | garbled | wrong-ready\n"
        "  --address-port P      port of the three address hosts (default 5189; 0: a free one)\n"
        "  --game-port P         port of the first game server, the others follow (default: free ports)\n"
        "  --http-port P         port of the web host with the remote settings (default: a free one)\n"
        "  --game-silence        the game servers send nothing after a login answer\n"
        "  --messenger-port P    port of the messenger's address server (default 5570, or a free one\n"
        "                        with --address-port 0; 0: a free one)\n"
        "  --messenger-fault F   none | refuse | silent | empty-host | bad-port (the messenger's address server)\n"
        "  --settings-file FILE  serve this remote settings file instead of the default one\n"
        "  --mail-dir DIR        write the mail the service sends (new passwords, reminders) there\n"
        "  --computer-wait MS    computer players fill a table's empty seats after MS (default 10000;\n"
        "                        off: never)\n"
        "  --kept-tables N       tables each room keeps open with three computer players and a seat\n"
        "                        free for people (default 1, at most 8)\n"
        "  --computer-start MS   at such a table, the deal MS after a person sits (default 2000)\n"
        "  --next-game MS        at such a table, the next game MS after a game's end (default 15000)\n"
        "  --computer-think MS   a computer player's pause before each turn (default 120)\n"
        "  --quit-on-stdin-close end when standard input closes\n"
        "  --shared DIR          share one service among the clients of the run folder DIR: serve\n"
        "                        (log in DIR/service.log) when none runs there, else print JOINS and\n"
        "                        the running one's variables; ends with its input, the service\n"
        "                        when its input and every client that joined it are gone\n"
        "  --help                this text\n\n"
        "Seeded members (nick / password): DENEME / DENEME1, AYSE / AYSE2024, MEHMET / MEHMET101;\n"
        "the paid member BORA / BORA2026; ELIF / ELIF2026, unpaid, with two messenger friends.\n"
        "On start the service prints the variables that point the client at it, one NAME=VALUE a\n"
        "line, then READY; its log goes to standard error.\n");
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine cl;
    // Set before the walk so that an option given on the command line replaces them.
    cl.options.addressPort = kDefaultAddressPort;
    cl.options.messenger.addressPort = kDefaultMessengerPort;
    cl.options.computerFillMs = kDefaultComputerFillMs;
    cl.options.keptTables = kDefaultKeptTables;
    // These remember that an option was given, which its value cannot tell: --messenger-port 5570
    // stores the same number as the default, yet must survive --address-port 0.
    bool hostsGiven = false, faultGiven = false, messengerPortGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        QString value;
        bool hasValue = false;
        // Splits --name=value at the first equals sign, so --settings-file=a=b gives the value
        // a=b. An argument that does not start with two dashes stays whole even if it holds an
        // equals sign.
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasValue = true;
        }
        // Fetches the value of the current option: the part behind the equals sign if there was
        // one, else the following argument. i is captured by reference, so taking an argument also
        // moves the loop past it.
        auto next = [&](QString &out) {
            if (hasValue) {
                out = value;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            out = arguments.at(++i);
            return true;
        };
        // Returns a copy of the result with the error set, so a branch can leave the parser in one
        // statement.
        auto fail = [&](const QString &why) {
            cl.error = why;
            return cl;
        };
        QString v;
        qulonglong n = 0;
        // The options without a value are compared before next() runs; further down they would
        // swallow the argument behind them.
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            // The walk goes on after this, so help and error can both be set when a later argument
            // is wrong.
            cl.help = true;
        } else if (name == QLatin1String("--game-silence")) {
            cl.options.gameSilentAfterLogin = true;
        } else if (name == QLatin1String("--quit-on-stdin-close")) {
            cl.quitOnStdinClose = true;
        } else if (!next(v)) {
            // Reached when no argument follows and there is no equals sign. The name has not been
            // compared with the valued options yet, so the text covers both cases; an unknown
            // option with something behind it ends in the last branch instead.
            return fail(QStringLiteral("%1 needs a value or is unknown").arg(name));
        } else if (name == QLatin1String("--seed")) {
            // The limit is the largest 64-bit number, so only text that is no number or overflows
            // is refused.
            if (!toNumber(v, ~0ull, n))
                return fail(QStringLiteral("--seed takes a whole number"));
            cl.options.seed = n;
        } else if (name == QLatin1String("--users")) {
            if (!toNumber(v, 200, n))
                return fail(QStringLiteral("--users takes 0 to 200"));
            cl.options.usersPerServer = int(n);
        } else if (name == QLatin1String("--servers")) {
            // Zero passes the upper limit and needs its own test, as at least one game server is
            // required.
            if (!toNumber(v, 16, n) || n == 0)
                return fail(QStringLiteral("--servers takes 1 to 16"));
            cl.options.servers = int(n);
        } else if (name == QLatin1String("--rooms")) {
            QStringList rooms;
            // Names are trimmed and blank ones dropped: "A, ,B" gives the two rooms A and B. The
            // limit of 50 counts what is left.
            for (const QString &r : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (!r.trimmed().isEmpty())
                    rooms << r.trimmed();
            if (rooms.isEmpty() || rooms.size() > 50)
                return fail(QStringLiteral("--rooms takes 1 to 50 names separated by commas"));
            cl.options.roomNames = rooms;
        } else if (name == QLatin1String("--address-fault")) {
            const auto preset = addressFaultPreset(v);
            if (!preset)
                return fail(QStringLiteral("--address-fault takes one of: %1").arg(addressFaultPresetNames().join(QStringLiteral(", "))));
            // A preset replaces the behaviours of all address hosts at once, the same array
            // --address-hosts writes; the flag lets the check after the loop refuse the pair.
            cl.options.addressBehaviours = *preset;
            faultGiven = true;
        } else if (name == QLatin1String("--address-hosts")) {
            // Empty parts are kept here, unlike for --rooms, because the position of a part
            // decides which host it is for. "serve,refuse" has two parts and is refused.
            const QStringList parts = v.split(QLatin1Char(','));
            if (parts.size() != 3)
                return fail(QStringLiteral("--address-hosts takes three behaviours separated by commas"));
            for (int k = 0; k < 3; ++k) {
                const auto b = behaviourFromName(parts.at(k));
                if (!b)
                    return fail(QStringLiteral("unknown address host behaviour: %1").arg(parts.at(k)));
                cl.options.addressBehaviours[size_t(k)] = *b;
            }
            hostsGiven = true;
        } else if (name == QLatin1String("--address-port") || name == QLatin1String("--game-port")
                   || name == QLatin1String("--http-port")) {
            // Zero is allowed and asks for a free port; the upper limit makes the casts to
            // uint16_t below exact.
            if (!toNumber(v, 65535, n))
                return fail(QStringLiteral("%1 takes 0 to 65535").arg(name));
            if (name == QLatin1String("--address-port"))
                cl.options.addressPort = uint16_t(n);
            else if (name == QLatin1String("--game-port"))
                cl.options.gamePort = uint16_t(n);
            else
                cl.options.httpPort = uint16_t(n);
        } else if (name == QLatin1String("--messenger-port")) {
            if (!toNumber(v, 65535, n))
                return fail(QStringLiteral("--messenger-port takes 0 to 65535"));
            cl.options.messenger.addressPort = uint16_t(n);
            messengerPortGiven = true;
        } else if (name == QLatin1String("--messenger-fault")) {
            const auto f = messengerFaultFromName(v);
            if (!f)
                return fail(QStringLiteral("--messenger-fault takes one of: none, refuse, silent, empty-host, bad-port"));
            cl.options.messenger.fault = *f;
        } else if (name == QLatin1String("--computer-wait")) {
            // -1 stands for never, which keeps 0 usable as a wait of no time at all.
            if (v == QLatin1String("off"))
                cl.options.computerFillMs = -1;
            else if (!toNumber(v, 600000, n))
                return fail(QStringLiteral("--computer-wait takes 0 to 600000 or off"));
            else
                cl.options.computerFillMs = int(n);
        } else if (name == QLatin1String("--kept-tables")) {
            if (!toNumber(v, 8, n))
                return fail(QStringLiteral("--kept-tables takes 0 to 8"));
            cl.options.keptTables = int(n);
        } else if (name == QLatin1String("--computer-start") || name == QLatin1String("--next-game")
                   || name == QLatin1String("--computer-think")) {
            // The three pauses share one range, and the conditional expression below picks the
            // field that is assigned, with --computer-think as the remaining case.
            if (!toNumber(v, 600000, n))
                return fail(QStringLiteral("%1 takes 0 to 600000").arg(name));
            (name == QLatin1String("--computer-start") ? cl.options.computerStartMs
             : name == QLatin1String("--next-game")    ? cl.options.nextGameMs
                                                        : cl.options.computerMoveMs) = int(n);
        } else if (name == QLatin1String("--settings-file")) {
            cl.settingsFile = v;
        } else if (name == QLatin1String("--mail-dir")) {
            cl.options.mailFolder = v;
        } else if (name == QLatin1String("--shared")) {
            // An empty sharedDir means no sharing, so "--shared=" would otherwise be silently
            // ignored.
            if (v.isEmpty())
                return fail(QStringLiteral("--shared takes a folder"));
            cl.sharedDir = v;
        } else {
            return fail(QStringLiteral("unknown option %1").arg(name));
        }
    }
    // Free ports for the address hosts mean a free one for the messenger too, unless it is given.
    if (!messengerPortGiven && cl.options.addressPort == 0)
        cl.options.messenger.addressPort = 0;
    // Both options write the same array, so the later one would win unnoticed. Testing after the
    // loop catches the pair in either order.
    if (hostsGiven && faultGiven)
        cl.error = QStringLiteral("--address-fault and --address-hosts exclude each other");
    // The servers take consecutive ports from gamePort on: 65534 with two servers ends at 65535
    // and passes, 65535 with two would need 65536 and is refused. Port 0 skips the test, since
    // free ports are not consecutive by rule. It has to wait for the end of the loop, as --servers
    // may come after --game-port.
    if (cl.options.gamePort && int(cl.options.gamePort) + cl.options.servers - 1 > 65535)
        cl.error = QStringLiteral("--game-port leaves no room for every server");
    return cl;
}

} // namespace localsvc
